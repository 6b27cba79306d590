#pragma once

#include "framework/flow/userpath/UserPathState.h"

#include <string>

namespace Korvane::Store {

/// A flow condition: whether the player holds a store access key.
class HasAccessNode : public Core::UserPathValueProvider {
public:
    /// The access key asked for ("accessKey"); an empty key offers nothing.
    std::string accessKey;

    /// Whether the player's store data holds the key, as a bool; nothing without a key or a player save.
    bool TryGetValue(std::any& value) override;
    /// Writes "ID", then "accessKey".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID", then "accessKey".
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Store
