#pragma once

#include "game/board/records/ContentInfoVariable.h"

#include <string>

namespace KMatchThree::Core {

/// The tags of a tag modifier as one text: "tags", names separated by ";" or ",".
class TagsVariable final : public ContentInfoVariable {
public:
    /// The names, separated by ";" or ",".
    std::string tags;
    /// Writes "tags".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "tags".
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
