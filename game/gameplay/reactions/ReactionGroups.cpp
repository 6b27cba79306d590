/*
 * Finds connected groups of slots and the free neighbours a group could spread into. Split
 * consumes its own copy of the list, and its groups contain no null slots, which Candidates
 * requires because it dereferences each member. Both keep a fixed order, so equal input gives
 * equal output.
 */
#include "game/gameplay/reactions/ReactionGroups.h"

#include "framework/core/values/Side.h"
#include "game/board/slots/Slot.h"

#include <algorithm>
#include <cstdlib>

namespace KMatchThree::Core {
namespace {

bool Touch(const Slot& a, const Slot& b) {
    const long dx = static_cast<long>(a.coordinate.X()) - b.coordinate.X();
    const long dy = static_cast<long>(a.coordinate.Y()) - b.coordinate.Y();
    // Slots (2,3) and (3,3) give 1 and touch; the diagonal (2,3) and (3,4) gives 2, and a slot
    // compared with itself gives 0.
    return std::labs(dx) + std::labs(dy) == 1;
}

bool Holds(const std::vector<std::shared_ptr<Slot>>& slots, const std::shared_ptr<Slot>& slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

} // namespace

std::vector<std::vector<std::shared_ptr<Slot>>> ReactionGroups::Split(std::vector<std::shared_ptr<Slot>> left) {
    std::vector<std::vector<std::shared_ptr<Slot>>> groups;
    // Touch takes references, so nulls have to go first.
    left.erase(std::remove(left.begin(), left.end(), nullptr), left.end());
    while (!left.empty()) {
        std::vector<std::shared_ptr<Slot>> group{left.front()};
        left.erase(left.begin());
        for (bool grew = true; grew;) {
            grew = false;
            for (auto candidate = left.begin(); candidate != left.end(); ++candidate) {
                const bool joins = std::any_of(group.begin(), group.end(),
                                               [&](const auto& member) { return Touch(*member, **candidate); });
                if (!joins) continue;
                group.push_back(*candidate);
                left.erase(candidate);
                grew = true;
                // The erase invalidated the iterator, and the new member may connect slots already
                // passed over. From (0,0) with (2,0) and (1,0) left, the first scan skips (2,0)
                // and takes (1,0), and the next takes (2,0).
                break;
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<std::shared_ptr<Slot>> ReactionGroups::Candidates(const std::vector<std::shared_ptr<Slot>>& group,
                                                              const std::vector<std::shared_ptr<Slot>>& excluded,
                                                              const std::function<bool(const Slot&)>& accept) {
    std::vector<std::shared_ptr<Slot>> found;
    for (const auto& slot : group)
        for (const auto side : Korvane::Utilities::Sides::straight) {
            const auto near = (*slot)[side];
            if (!near || Holds(found, near) || Holds(group, near) || Holds(excluded, near)) continue;
            // A refused slot is not remembered, so the filter can be asked about it again from
            // another member and should answer the same way each time.
            if (accept && !accept(*near)) continue;
            found.push_back(near);
        }
    return found;
}

} // namespace KMatchThree::Core
