#pragma once

#include "game/gameplay/pipeline/LevelGameplayTask.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {

class Slots;

/// One pass of falling and refilling: rebakes the slots, lets every gravity chip fall, keeps the
/// generators and teleports working until the board is at rest, then queues matching first (or,
/// when the player skipped the end-of-level show, the wait last).
class GravityTask : public InternalTask {
public:
    /// Takes the slot registry.
    void OnCreate() override;
    /// The task's routine.
    Korvane::Enumerator Logic() override;

    /// The gameplay's slot registry.
    std::shared_ptr<Slots> slots;
};

} // namespace KMatchThree::Core
