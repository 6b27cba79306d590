#include "framework/serialization/packers/TypeNamePacker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Korvane::Serialization {

std::string TypeNamePacker::PackType(std::type_index type) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    if (!info) throw std::invalid_argument(std::string("Unregistered serializable class: ") + type.name());
    return info->fullName;
}

const TypeInfo* TypeNamePacker::FindType(std::string_view text) { return TypeRegistry::Instance().Find(text); }

namespace {

// No class of the system nests generic arguments more than a few levels; a name from a save or a
// cloud import that nests deeper is refused before it is read, so reading recurses a bounded number
// of levels and touches each character a bounded number of times.
constexpr int maxGenericDepth = 16;

int GenericDepth(std::string_view text) {
    int level = 0;
    int deepest = 0;
    for (const char character : text) {
        if (character == '<') deepest = std::max(deepest, ++level);
        if (character == '>') --level;
    }
    return deepest;
}

} // namespace

const TypeInfo* TypeNamePacker::UnpackType(std::string_view text) {
    if (GenericDepth(text) > maxGenericDepth)
        throw std::invalid_argument("The type name nests generic classes too deeply (more than " +
                                    std::to_string(maxGenericDepth) + " levels)");
    return UnpackBounded(text);
}

const TypeInfo* TypeNamePacker::UnpackBounded(std::string_view text) {
    const std::size_t open = text.find('<');
    if (open == std::string_view::npos) return FindType(text);
    const std::string_view base = text.substr(0, open);
    std::string_view list = text.substr(open + 1);
    if (!list.empty()) list.remove_suffix(1);
    const std::vector<std::string> names = ParseArgumentNames(list);
    if (names.empty()) return FindType(base);
    // Only concrete generic classes exist here: the name is rebuilt from the resolved arguments'
    // full names and looked up as a whole.
    std::string concrete = std::string(base) + "<";
    for (std::size_t index = 0; index < names.size(); ++index) {
        const TypeInfo* argument = UnpackBounded(names[index]);
        if (!argument) throw std::invalid_argument("Unknown type argument: " + names[index]);
        if (index > 0) concrete += ",";
        concrete += argument->fullName;
    }
    concrete += ">";
    const TypeInfo* found = FindType(concrete);
    if (!found) throw std::invalid_argument("Unknown generic type: " + std::string(text));
    return found;
}

std::vector<std::string> TypeNamePacker::ParseArgumentNames(std::string_view text) {
    std::vector<std::string> names;
    int level = 0;
    std::size_t start = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '<') {
            ++level;
        } else if (character == '>') {
            if (--level == 0) {
                if (start <= index) names.emplace_back(text.substr(start, index + 1 - start));
                start = index + 2;
            }
        } else if (character == ',' && level == 0 && index >= start && index - start >= 2) {
            names.emplace_back(text.substr(start, index - start));
            start = index + 1;
        }
    }
    if (!text.empty() && text.back() != ',' && text.back() != '<' && text.back() != '>' && start < text.size())
        names.emplace_back(text.substr(start));
    return names;
}

} // namespace Korvane::Serialization
