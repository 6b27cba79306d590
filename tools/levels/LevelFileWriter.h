#pragma once

#include "framework/serialization/text/Entry.h"
#include "tools/levels/LevelSource.h"

#include <string>

namespace KMatchThree::Tools {

/// Turns a compact level into the level file the game reads: the script with its header, a move
/// limit, and a graph that starts the level, builds its board and completes it.
class LevelFileWriter {
public:
    /// The whole text of "level_ID.ks".
    static std::string LevelFile(const LevelSource& level);
    /// The level's entry of the level catalogue (the script's header without its graph).
    static Korvane::Serialization::Entry PreviewEntry(const LevelSource& level);
    /// The catalogue text with the level's entry put in: an entry of the same ID is replaced, a new
    /// one goes before the first entry of a higher order (the end when there is none).
    static std::string WithPreview(const std::string& catalogue, const LevelSource& level);
};

} // namespace KMatchThree::Tools
