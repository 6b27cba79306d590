#include "framework/serialization/text/FieldCopy.h"

#include <unordered_map>

namespace Korvane::Serialization {
namespace {

// Filled by the libraries' registration functions before anything is cloned, then only read: lookups take no lock.
std::unordered_map<std::type_index, FieldCopy::Copier>& Copiers() {
    static std::unordered_map<std::type_index, FieldCopy::Copier> copiers;
    return copiers;
}

// The same copies by the address of the class's type record. A board's start clones thousands of objects, and the
// look-up by class hashed the class's whole mangled name each time; an address hashes at once. A class whose record
// sits at another address (one from another shared object) is still found by its name.
std::unordered_map<const std::type_info*, const FieldCopy::Copier*>& CopiersByAddress() {
    static std::unordered_map<const std::type_info*, const FieldCopy::Copier*> copiers;
    return copiers;
}

} // namespace

void FieldCopy::Add(const std::type_info& type, Copier copy) {
    // Elements of the map keep their address while others come and go, so the index stays valid.
    const auto [entry, added] = Copiers().insert_or_assign(std::type_index(type), std::move(copy));
    (void)added;
    CopiersByAddress().insert_or_assign(&type, &entry->second);
}

std::shared_ptr<ISerializable> FieldCopy::TryCopy(const ISerializable& object) {
    const std::type_info& type = typeid(object);
    const auto& byAddress = CopiersByAddress();
    if (const auto known = byAddress.find(&type); known != byAddress.end()) return (*known->second)(object);
    const auto& copiers = Copiers();
    const auto found = copiers.find(std::type_index(type));
    return found == copiers.end() ? nullptr : found->second(object);
}

bool FieldCopy::Has(std::type_index type) { return Copiers().contains(type); }

void FieldCopy::Clear() {
    CopiersByAddress().clear();
    Copiers().clear();
}

} // namespace Korvane::Serialization
