#include "framework/flow/userpath/UserPathData.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <algorithm>

namespace Korvane::Core {

std::int32_t UserPathData::GetState(std::string_view pathID) const {
    const auto found = states.find(std::string(pathID));
    return found == states.end() ? -1 : found->second;
}

void UserPathData::SetState(std::string_view pathID, std::int32_t nodeID) {
    nodeID = std::max(nodeID, -1);
    if (GetState(pathID) == nodeID) return;
    if (nodeID >= 0)
        states[std::string(pathID)] = nodeID;
    else
        states.erase(std::string(pathID));
    SetDirty();
}

void UserPathData::Serialize(Serialization::Writer& writer) const { writer.Write("states", states); }

void UserPathData::Deserialize(const Serialization::Reader& reader) {
    states.clear();
    for (const auto& [pathID, nodeID] : reader.ReadDictionary<std::int32_t>("states"))
        if (pathID) states[*pathID] = nodeID;
}

} // namespace Korvane::Core
