#include "game/board/design/DesignCopies.h"

#include "framework/serialization/text/FieldCopy.h"
#include "game/board/design/SlotBlockType.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/levels/Level.h"

#include <functional>
#include <memory>

namespace KMatchThree::Core {
namespace {

// A new object of the class given the source's fields; none when the class's copy declines.
template <class T> void AddCopy() {
    Korvane::Serialization::FieldCopy::Register<T>(std::function<std::shared_ptr<T>(const T&)>([](const T& from) {
        auto copy = std::make_shared<T>();
        return copy->CopyFieldsFrom(from) ? copy : nullptr;
    }));
}

} // namespace

void RegisterDesignCopies() {
    AddCopy<Level>();
    AddCopy<SlotInfo>();
    AddCopy<SlotLayer>();
    AddCopy<AllSlotsLayer>();
    AddCopy<SlotBlockType>();
}

} // namespace KMatchThree::Core
