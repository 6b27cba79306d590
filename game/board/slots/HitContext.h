#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {

class Slot;

/// Why slots are hit.
enum class HitReason : std::int32_t {
    Unknown = 0,
    Matching = 1,
    BombExplosion = 2,
    Rainbow = 3,
    Reaction = 4,
    Player = 5
};

/// One hit of a group of slots. Making one tells the field's event hub before anything is hit, so
/// near-hit pieces can look at the group.
class HitContext {
public:
    /// Makes the hit of the group and raises the context's onHit with it.
    static std::shared_ptr<HitContext> Create(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context,
                                              std::vector<std::shared_ptr<Slot>> group, HitReason reason,
                                              bool noEffect = false);
    /// Makes the hit of one slot and raises the context's onHit with it.
    static std::shared_ptr<HitContext> Create(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context,
                                              const std::shared_ptr<Slot>& slot, HitReason reason,
                                              bool noEffect = false);

    /// The slots hit together.
    std::vector<std::shared_ptr<Slot>> group;
    /// Why they are hit.
    HitReason reason = HitReason::Unknown;
    /// The hit description that made the context, when one asks to be known; none otherwise. A back
    /// reference: the hit description owns the context.
    std::weak_ptr<void> driver;
    /// Destroyed plain chips skip their destroying effect.
    bool noEffect = false;
};

} // namespace KMatchThree::Core
