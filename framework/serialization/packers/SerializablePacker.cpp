/*
 * Writes objects as a block that names their class and recreates them from that name. Reading has
 * two steps: Prepare finds the "type" entry, resolves it through FindType, checks the class and
 * constructs the object, then UnpackPrepared fills it; Unpack chains the two. FindType works on
 * one name table per process, guarded by its lock and brought up to date before each lookup.
 */
#include "framework/serialization/packers/SerializablePacker.h"

#include "framework/serialization/packers/TypeNamePacker.h"
#include "framework/serialization/text/SerializeShort.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Korvane::Serialization {
namespace {

struct NameTable {
    std::mutex lock;
    bool built = false;
    std::uint64_t generation = 0;
    std::unordered_map<std::string, const TypeInfo*> incomingTypes;

    void Build() {
        // A cleared registry has freed the records the table points at.
        const std::uint64_t current = TypeRegistry::Instance().generation();
        // An unchanged registry keeps the table, including the names and misses FindType has added
        // since it was built.
        if (built && generation == current) return;
        if (generation != current) incomingTypes.clear();
        built = true;
        generation = current;
        std::vector<const TypeInfo*> serializable;
        for (const TypeInfo* type : TypeRegistry::Instance().FindInheritors<ISerializable>())
            if (type->IsInstanceReady()) serializable.push_back(type);
        // Full names go in first, so an alias equal to another class's full name takes that name
        // over.
        for (const TypeInfo* type : serializable) incomingTypes[type->fullName] = type;
        // Later marks overwrite earlier ones, so the class discovered later wins a shared alias.
        for (const TypeInfo* type : serializable)
            if (auto alias = SerializeShort::AliasOf(*type)) incomingTypes[*alias] = type;
    }
};

NameTable& Names() {
    static NameTable table;
    return table;
}

} // namespace

void SerializablePacker::Pack(Key key, const ValueView& value, Writer& writer) const {
    PackGuarded(key, writer, [&] { PackValue(*value.AsSerializable(), value.Type(), writer); });
}

void SerializablePacker::PackValue(const ISerializable& object, std::type_index type, Writer& writer) {
    Writer block = writer.Subwriter();
    // The name is resolved before the object writes its entries, so an unregistered class throws
    // with none of them written. Through Pack, that error is logged by PackGuarded.
    block.Write("type", TypeNamePacker::PackType(type));
    object.Serialize(block);
}

bool SerializablePacker::FindType(std::string_view name, const TypeInfo*& type) {
    NameTable& table = Names();
    std::lock_guard guard(table.lock);
    // Runs under the same lock as the lookup, so no other thread can clear the table in between.
    table.Build();
    const std::string key(name);
    if (const auto found = table.incomingTypes.find(key); found != table.incomingTypes.end()) {
        type = found->second;
        return type != nullptr;
    }
    type = TypeNamePacker::UnpackType(name);
    // A miss is stored as null, and later lookups return false from the table. If UnpackType
    // throws, nothing is stored and the same name throws again next time.
    table.incomingTypes.emplace(key, type);
    return type != nullptr;
}

void SerializablePacker::ResetNameTable() {
    NameTable& table = Names();
    std::lock_guard guard(table.lock);
    table.built = false;
    table.incomingTypes.clear();
}

std::any SerializablePacker::Prepare(const Reader& entry, const RequestedType& type) const {
    const Entry* typeEntry = nullptr;
    for (const Entry& child : entry.data().childs)
        if (SearchTypeEntry(child)) {
            typeEntry = &child;
            break;
        }
    if (!typeEntry || !typeEntry->value || typeEntry->value->empty())
        throw std::runtime_error("'type' parameter is empty or doesn't exist");
    const TypeInfo* named = nullptr;
    if (!FindType(*typeEntry->value, named))
        throw std::runtime_error("Uknown type for deserialization: " + *typeEntry->value);
    // A text must never construct a class other than the one asked for.
    TypeRegistry& types = TypeRegistry::Instance();
    if (!types.IsAssignable(*named, std::type_index(typeid(ISerializable))))
        throw std::runtime_error("Not a serializable class: " + *typeEntry->value);
    // Another class than the requested one gives an empty result, not an error. This comes before
    // the readiness check, so an unrelated class that cannot be created also ends here.
    if (!types.IsAssignable(*named, type.type)) return {};
    // The table holds only classes that are ready, but a name resolved by the fallback in FindType
    // has not passed that filter.
    if (!named->IsInstanceReady())
        throw std::runtime_error("The class " + named->fullName + " cannot be created without arguments");
    return std::any(types.Create<ISerializable>(*named));
}

std::any SerializablePacker::UnpackPrepared(const Reader& entry, std::any prepared) const {
    // The pointer form gives null for an empty or differently typed any, so an empty result of
    // Prepare stays empty. The match is exact: a shared_ptr to a derived class would not be found.
    const auto* object = std::any_cast<std::shared_ptr<ISerializable>>(&prepared);
    if (!object || !*object) return {};
    (*object)->Deserialize(entry);
    return prepared;
}

std::any SerializablePacker::Unpack(const Reader& entry, const RequestedType& type) const {
    return UnpackPrepared(entry, Prepare(entry, type));
}

} // namespace Korvane::Serialization
