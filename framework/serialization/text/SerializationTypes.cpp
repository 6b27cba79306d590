#include "framework/serialization/text/SerializationTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/packers/CollectionPackers.h"
#include "framework/serialization/packers/EnginePackers.h"
#include "framework/serialization/packers/ScalarPackers.h"
#include "framework/serialization/packers/SerializablePacker.h"
#include "framework/serialization/packers/UtilityPackers.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "framework/serialization/stores/StorageTypes.h"

namespace Korvane {

void RegisterSerializationTypes() {
    using namespace Serialization;
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<ISerializable>("Korvane.Serialization.ISerializable");
    types.Register<ISerializableID, ISerializable>("Korvane.Serialization.ISerializableID");
    types.Register<IValuePacker>("Korvane.Serialization.IValuePacker");
    // Registration order is the packers' precedence: the first suitable packer serves a value.
    types.Register<SerializablePacker, IValuePacker>("Korvane.Serialization.SerializablePacker");
    types.Register<IntPacker, IValuePacker>("Korvane.Serialization.IntPacker");
    types.Register<BytePacker, IValuePacker>("Korvane.Serialization.BytePacker");
    types.Register<LongPacker, IValuePacker>("Korvane.Serialization.LongPacker");
    types.Register<FloatPacker, IValuePacker>("Korvane.Serialization.FloatPacker");
    types.Register<StringPacker, IValuePacker>("Korvane.Serialization.StringPacker");
    types.Register<BoolPacker, IValuePacker>("Korvane.Serialization.BoolPacker");
    types.Register<DictionaryPacker, IValuePacker>("Korvane.Serialization.DictionaryPacker");
    types.Register<ListPacker, IValuePacker>("Korvane.Serialization.ListPacker");
    types.Register<KRandomPacker, IValuePacker>("Korvane.Serialization.KRandomPacker");
    types.Register<EnumPacker, IValuePacker>("Korvane.Serialization.EnumPacker");
    types.Register<DateTimePacker, IValuePacker>("Korvane.Serialization.DateTimePacker");
    types.Register<TimeSpanPacker, IValuePacker>("Korvane.Serialization.TimeSpanPacker");
    types.Register<GradientPacker, IValuePacker>("Korvane.Serialization.GradientPacker");
    types.Register<IntRangePacker, IValuePacker>("Korvane.Serialization.IntRangePacker");
    types.Register<FloatRangePacker, IValuePacker>("Korvane.Serialization.FloatRangePacker");
    types.Register<ColorRangePacker, IValuePacker>("Korvane.Serialization.ColorRangePacker");
    types.Register<Vector2Packer, IValuePacker>("Korvane.Serialization.Vector2Packer");
    types.Register<Vector3Packer, IValuePacker>("Korvane.Serialization.Vector3Packer");
    types.Register<QuaternionPacker, IValuePacker>("Korvane.Serialization.QuaternionPacker");
    types.Register<Int2Packer, IValuePacker>("Korvane.Serialization.Int2Packer");
    types.Register<EngineColorPacker, IValuePacker>("Korvane.Serialization.EngineColorPacker");
    RegisterStorageTypes();
    AssetManagerResource::Install();
}

} // namespace Korvane
