#pragma once

#include "game/board/content/LevelExtension.h"
#include "game/board/limiters/LimiterLinks.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace KMatchThree::Core {

class Chip;
class ChipGenerator;
class ChipGeneratorController;
class LevelGameplayTask;
class Slots;

/// Counts the chips of one ID against a limit; it registers with the controller, but no generator
/// asks it.
class ChipLimiter : public LevelExtension {
public:
    /// The limited chip ID.
    std::optional<std::string> chipID;
    /// The limit.
    std::int32_t count = 1;
    /// The chips of that ID on the board at the last gravity task, plus those generated since.
    std::int32_t currentCount = 0;

    /// Whether a chip of the prototype stays under the limit.
    bool IsAllowed(const std::shared_ptr<LevelContent>& prototype) const;
    /// Recounts when a gravity task starts.
    void OnStartTask(const std::shared_ptr<LevelGameplayTask>& task);
    /// Counts a generated chip of its ID.
    void OnGenerate(const std::shared_ptr<ChipGenerator>& generator, const std::shared_ptr<Chip>& chip);

    /// The level-content variables, then the ID and the count.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Takes the ID and the count.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// Listens to task start and generation, and joins the controller.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops listening and leaves the controller.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

private:
    LimiterLinks links;
};

} // namespace KMatchThree::Core
