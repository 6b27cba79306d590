#pragma once

#include "game/board/content/LevelExtension.h"
#include "game/board/limiters/LimiterLinks.h"
#include "game/board/records/CaseRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class Chip;
class ChipGenerator;
class ChipGeneratorController;
class LevelGameplayTask;
class Slots;

/// Per chip ID, the counts that decide whether a generator may make a chip of that ID (over the
/// level, on the board at once, per generator) and whether it must make one (too few on the board).
class ChipCountLimiter : public LevelExtension {
public:
    using CCLCase = ChipCountLimiterCase;

    /// The field's slot registry.
    std::shared_ptr<Slots> slots() const { return links.slots(); }
    /// The field's generator controller.
    std::shared_ptr<ChipGeneratorController> controller() const { return links.controller(); }
    /// The cases, the variable's own case objects.
    std::vector<std::shared_ptr<CCLCase>> cases;

    /// The first case of the prototype's ID; none without one.
    std::shared_ptr<CCLCase> CaseOf(const std::shared_ptr<LevelContent>& prototype) const;
    /// Whether a generator (none: any) may make a chip of the prototype.
    bool IsAllowed(const std::shared_ptr<ChipGenerator>& generator,
                   const std::shared_ptr<LevelContent>& prototype) const;
    /// Whether a generator (none: any) must make a chip of the prototype now.
    bool IsForceGen(const std::shared_ptr<ChipGenerator>& generator,
                    const std::shared_ptr<LevelContent>& prototype) const;

    /// Counts the board at level start: every count, and a zero per generator.
    void OnLevelStart();
    /// Recounts the chips on the board when a gravity task starts.
    void OnStartTask(const std::shared_ptr<LevelGameplayTask>& task);
    /// Counts a generated chip for its case and its generator.
    void OnGenerate(const std::shared_ptr<ChipGenerator>& generator, const std::shared_ptr<Chip>& chip);

    /// The level-content variables, then the cases.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Takes the cases.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// Listens to level start, task start and generation, and joins the controller.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops listening and leaves the controller.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

private:
    bool Exhausted(const CCLCase& entry, const std::shared_ptr<ChipGenerator>& generator) const;
    LimiterLinks links;
};

} // namespace KMatchThree::Core
