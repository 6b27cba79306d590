#include "framework/serialization/text/Serializator.h"

#include "framework/serialization/packers/ValuePacker.h"
#include "framework/serialization/text/FieldCopy.h"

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

// A board clones the same few prototypes again and again (every generated chip is one): the parsed
// form of recent texts is kept, so a clone writes its source and reads a tree it already has. A
// reader shares its parsed document, so the copy handed out outlives a clear of the table.
Reader ParsedCopy(const std::string& text) {
    static constexpr std::size_t kept = 256;
    thread_local std::unordered_map<std::string, Reader> parsed;
    if (const auto found = parsed.find(text); found != parsed.end()) return found->second;
    if (parsed.size() >= kept) parsed.clear();
    return parsed.emplace(text, Reader(text)).first->second;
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
    if (auto copy = FieldCopy::TryCopy(object)) return copy;
    return CloneThroughText(object);
}

std::shared_ptr<ISerializable> ISerializableExtensions::CloneThroughText(const ISerializable& object) {
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(object)));
    if (!type) throw std::invalid_argument(std::string("Unregistered serializable class: ") + typeid(object).name());
    std::shared_ptr<ISerializable> copy = TypeRegistry::Instance().Create<ISerializable>(*type);
    if (!copy) throw std::invalid_argument("The class " + type->fullName + " cannot be created without arguments");
    const std::string text = Serializator::ToTextData(object);
    if (!text.empty()) copy->Deserialize(ParsedCopy(text));
    return copy;
}

} // namespace Korvane::Serialization
