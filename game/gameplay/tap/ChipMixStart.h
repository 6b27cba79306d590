#pragma once

#include <memory>

namespace KMatchThree::Core {

class Chip;
class ChipMixRecipe;
class LevelContent;
class LevelGameplay;

/// The start of a chip mix, the same in every play mode once its chips are brought together: the
/// recipe's mix cloned from the catalogue with a generator of its own, standing on the centre chip's
/// slot with both chips, the match counter raised, the hint hidden and the mix entered into the field.
class ChipMixStart {
public:
    /// The mix entered into the field, or none when the recipe names no chip mix of the catalogue.
    static std::shared_ptr<LevelContent> Start(LevelGameplay& gameplay, const ChipMixRecipe& recipe,
                                               const std::shared_ptr<Chip>& centre,
                                               const std::shared_ptr<Chip>& second);
};

} // namespace KMatchThree::Core
