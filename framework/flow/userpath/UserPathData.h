#pragma once

#include "framework/serialization/stores/GameData.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Korvane::Core {

/// The player save's part of the application-flow graphs ("userpathdata"): for each path, the state
/// node whose run was going on when the save was written, so that the run resumes after a restart.
class UserPathData : public Serialization::GameData::Module {
public:
    /// Path ID to the running state node's ID ("states"); a path without a running state has none.
    std::map<std::string, std::int32_t> states;

    /// The path's saved state node, or -1.
    std::int32_t GetState(std::string_view pathID) const;
    /// Saves the path's state node (-1 or less removes it) and marks the save dirty when it changed.
    void SetState(std::string_view pathID, std::int32_t nodeID);

    /// Writes "states" as a block of path IDs with their node IDs.
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "states", replacing every entry.
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Core
