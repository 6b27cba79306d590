#include "framework/serialization/text/FieldCopy.h"

#include <unordered_map>

namespace Korvane::Serialization {
namespace {

// Filled by the libraries' registration functions before anything is cloned, then only read: lookups take no lock.
std::unordered_map<std::type_index, FieldCopy::Copier>& Copiers() {
    static std::unordered_map<std::type_index, FieldCopy::Copier> copiers;
    return copiers;
}

} // namespace

void FieldCopy::Add(std::type_index type, Copier copy) { Copiers().insert_or_assign(type, std::move(copy)); }

std::shared_ptr<ISerializable> FieldCopy::TryCopy(const ISerializable& object) {
    const auto& copiers = Copiers();
    const auto found = copiers.find(std::type_index(typeid(object)));
    return found == copiers.end() ? nullptr : found->second(object);
}

bool FieldCopy::Has(std::type_index type) { return Copiers().contains(type); }

void FieldCopy::Clear() { Copiers().clear(); }

} // namespace Korvane::Serialization
