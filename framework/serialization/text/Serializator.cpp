#include "framework/serialization/text/Serializator.h"

#include "framework/serialization/packers/ValuePacker.h"

#include <mutex>
#include <unordered_map>

namespace Korvane::Serialization {
namespace {

struct PackerRegistry {
    std::mutex lock;
    bool built = false;
    std::vector<std::shared_ptr<IValuePacker>> packers;
    std::unordered_map<std::type_index, const IValuePacker*> packersCached;

    void Build() {
        if (built) return;
        built = true;
        TypeRegistry& types = TypeRegistry::Instance();
        for (const TypeInfo* type : types.FindInheritors<IValuePacker>())
            if (type->IsInstanceReady())
                if (auto packer = types.Create<IValuePacker>(*type)) packers.push_back(std::move(packer));
    }

    template <class Suitable> const IValuePacker* Choose(std::type_index type, Suitable&& suitable) {
        std::lock_guard guard(lock);
        Build();
        if (const auto cached = packersCached.find(type); cached != packersCached.end()) return cached->second;
        for (const auto& packer : packers) {
            if (!suitable(*packer)) continue;
            packersCached.emplace(type, packer.get());
            return packer.get();
        }
        return nullptr;
    }
};

PackerRegistry& Registry() {
    static PackerRegistry registry;
    return registry;
}

} // namespace

const IValuePacker* Serializator::GetPacker(const ValueView& value) {
    return Registry().Choose(value.Type(), [&](const IValuePacker& packer) { return packer.IsSuitable(value); });
}

const IValuePacker* Serializator::GetPacker(const RequestedType& type) {
    return Registry().Choose(type.type, [&](const IValuePacker& packer) { return packer.IsSuitable(type); });
}

std::vector<const IValuePacker*> Serializator::Packers() {
    PackerRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    registry.Build();
    std::vector<const IValuePacker*> packers;
    for (const auto& packer : registry.packers) packers.push_back(packer.get());
    return packers;
}

void Serializator::Reset() {
    PackerRegistry& registry = Registry();
    {
        std::lock_guard guard(registry.lock);
        registry.built = false;
        registry.packers.clear();
        registry.packersCached.clear();
    }
    SerializablePacker::ResetNameTable();
}

std::string Serializator::ToRaw(const std::shared_ptr<const ISerializable>& object) {
    return object ? ToTextData(*object) : std::string();
}

void Serializator::FromTextData(ISerializable& object, std::string_view text) {
    if (text.empty()) return;
    const Reader reader(text);
    object.Deserialize(reader);
}

std::shared_ptr<ISerializable> ISerializableExtensions::CloneObject(const ISerializable& object) {
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(object)));
    if (!type) throw std::invalid_argument(std::string("Unregistered serializable class: ") + typeid(object).name());
    std::shared_ptr<ISerializable> copy = TypeRegistry::Instance().Create<ISerializable>(*type);
    if (!copy) throw std::invalid_argument("The class " + type->fullName + " cannot be created without arguments");
    Serializator::FromTextData(*copy, Serializator::ToTextData(object));
    return copy;
}

} // namespace Korvane::Serialization
