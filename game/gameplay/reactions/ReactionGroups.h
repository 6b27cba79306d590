#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class Slot;

/// The slot groups that spreading pieces grow from.
struct ReactionGroups {
    /// Splits slots into groups joined by straight neighbourhood: each group starts with the first
    /// slot left and takes in, one at a time, the first slot left at axis distance 1 from one of it.
    static std::vector<std::vector<std::shared_ptr<Slot>>> Split(std::vector<std::shared_ptr<Slot>> slots);
    /// The straight neighbours (Right, Top, Left, Bottom) of the group's slots, each once, that are
    /// neither in the excluded list nor refused by the filter, in the order met.
    static std::vector<std::shared_ptr<Slot>> Candidates(const std::vector<std::shared_ptr<Slot>>& group,
                                                         const std::vector<std::shared_ptr<Slot>>& excluded,
                                                         const std::function<bool(const Slot&)>& accept);
};

} // namespace KMatchThree::Core
