#include "framework/serialization/text/SerializeShort.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Korvane::Serialization {
namespace {

struct Marks {
    std::mutex lock;
    std::unordered_map<std::type_index, std::optional<std::string>> keys;
};

Marks& AllMarks() {
    static Marks marks;
    return marks;
}

} // namespace

void SerializeShort::Add(std::type_index type, std::optional<std::string> key) {
    Marks& marks = AllMarks();
    std::lock_guard guard(marks.lock);
    marks.keys.insert_or_assign(type, std::move(key));
}

std::optional<std::string> SerializeShort::AliasOf(const TypeInfo& type) {
    Marks& marks = AllMarks();
    std::lock_guard guard(marks.lock);
    const auto found = marks.keys.find(type.type);
    if (found == marks.keys.end()) return std::nullopt;
    return found->second ? *found->second : OwnName(type.fullName);
}

std::string SerializeShort::OwnName(std::string_view fullName) {
    const std::string_view plain = fullName.substr(0, fullName.find('<'));
    const std::size_t separator = plain.find_last_of(".+");
    return std::string(separator == std::string_view::npos ? plain : plain.substr(separator + 1));
}

void SerializeShort::Clear() {
    Marks& marks = AllMarks();
    std::lock_guard guard(marks.lock);
    marks.keys.clear();
}

std::string SerializeAs::CheckedKey(std::string key) {
    if (key.empty()) throw std::invalid_argument("key");
    return key;
}

} // namespace Korvane::Serialization
