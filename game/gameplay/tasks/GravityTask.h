#pragma once

#include "game/gameplay/pipeline/LevelGameplayTask.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {

class Chip;
class ChipGeneratorController;
class ChipPhysic;
class Slots;

/// One pass of falling and refilling: rebakes the slots, lets every gravity chip fall, keeps the
/// generators working until the board is at rest, then queues matching first (or, when the player
/// skipped the end-of-level show, the wait last).
class GravityTask : public InternalTask {
public:
    /// Takes the slot registry, the chip physics and the generator controller.
    void OnCreate() override;
    /// The task's routine.
    Korvane::Enumerator Logic() override;

    /// The gameplay's slot registry.
    std::shared_ptr<Slots> slots;
    /// The level's falling constants.
    std::shared_ptr<ChipPhysic> physic;
    /// The board's generators.
    std::shared_ptr<ChipGeneratorController> generator;
    /// The chips of the current pass: the board's gravity chips, then the generated ones.
    std::vector<std::shared_ptr<Chip>> chips;

private:
    bool AllStable() const;
    bool AnySimulating() const;
};

} // namespace KMatchThree::Core
