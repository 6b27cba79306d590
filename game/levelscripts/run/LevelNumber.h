#pragma once

#include <cstdint>
#include <memory>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {

/// The number of the level being played.
class LevelNumber {
public:
    // TODO(issue-30): the level space answers this for the open level space itself.
    /// The order of the numbered level script of the level space's context; 0 without a context, a
    /// script, or when the script is not a numbered level.
    static std::int32_t Current(const std::shared_ptr<Korvane::ContentManager::LiveContext>& spaceContext);
};

} // namespace KMatchThree::Core
