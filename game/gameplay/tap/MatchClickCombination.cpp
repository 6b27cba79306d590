/*
 * Decides whether a tapped group earns a power-up, by the group's size and the box around its
 * centres. The overload for contents reduces the pieces to centres and leaves the decision to the
 * other one.
 */
#include "game/gameplay/tap/MatchClickCombination.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slotcontent/SlotContent.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;

bool MatchClickCombination::IsSuitable(const std::vector<std::shared_ptr<SlotContent>>& contents) const {
    std::vector<int2> centres;
    centres.reserve(contents.size());
    for (const auto& content : contents)
        if (content && content->slotModule) centres.push_back(content->slotModule->Center());
    return IsSuitable(centres);
}

bool MatchClickCombination::IsSuitable(const std::vector<int2>& centres) const {
    // An empty group fails even when count is 0, which also keeps front() below valid.
    if (centres.empty() || static_cast<std::int32_t>(centres.size()) < count) return false;
    std::int32_t minX = centres.front().X(), maxX = minX, minY = centres.front().Y(), maxY = minY;
    for (const int2 centre : centres) {
        minX = std::min(minX, centre.X());
        maxX = std::max(maxX, centre.X());
        minY = std::min(minY, centre.Y());
        maxY = std::max(maxY, centre.Y());
    }
    const std::int32_t height = maxY - minY;
    const std::int32_t width = maxX - minX;
    if (height < vertCount || width < horizCount) return false;
    if (vertCount == horizCount) return true;
    // Extents are differences, so three in a row have width 2 and height 0. A 3 by 3 group has 2
    // and 2: a wide rule refuses it because 2 < 2 is false, while a tall rule accepts it.
    if (vertCount < horizCount) return height < width;
    return height >= width;
}

void MatchClickCombination::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("bomb", bomb);
    writer.Write("count", count);
    writer.Write("vertCount", vertCount);
    writer.Write("horizCount", horizCount);
}

void MatchClickCombination::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("bomb", bomb);
    reader.Read("count", count);
    reader.Read("vertCount", vertCount);
    reader.Read("horizCount", horizCount);
}

} // namespace KMatchThree::Core
