/*
 * Formats an entry as one line, for example "name: Bob (+0)" for a childless scalar.
 */
#include "framework/serialization/text/Entry.h"

namespace Korvane::Serialization {

std::string Entry::ToString() const {
    return (key ? *key : "<null>") + ": " + (value ? *value : "<null>") + " (+" + std::to_string(childs.size()) + ")";
}

} // namespace Korvane::Serialization
