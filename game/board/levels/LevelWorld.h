#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class LevelScriptOrdered;
class LevelScriptOrderedPreviews;

/// A world of levels, in catalogue order.
class LevelWorld final {
public:
    /// A world of that name without levels.
    explicit LevelWorld(std::string name) : name(std::move(name)) {}

    /// Every world, in the order their names first appear in the catalogue.
    static std::vector<std::shared_ptr<LevelWorld>>& all();

    std::string name;
    std::vector<std::shared_ptr<LevelScriptOrdered>> levels;

    /// Level n of the world, from 1; none outside 1..the number of levels.
    std::shared_ptr<LevelScriptOrdered> GetLevel(std::int32_t number) const;

    /// The worlds of the catalogue: one per distinct world name, in order of first appearance.
    static std::vector<std::shared_ptr<LevelWorld>> Group(const LevelScriptOrderedPreviews& catalogue);
    /// A routine that reads the catalogue file and replaces every world with its worlds; a missing
    /// or empty file gives none.
    static Korvane::Enumerator LoadCatalogue();
};

} // namespace KMatchThree::Core
