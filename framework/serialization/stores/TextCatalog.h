#pragma once

#include <cstdint>
#include <string_view>

namespace Korvane::Serialization {

/// The folders text files are named relative to.
enum class TextCatalog : std::int32_t {
    StreamingAssets = 0,        ///< the read-only content folder shipped with the game
    EditorDefaultResources = 1, ///< an editor-only folder; neither read nor written by the game
    Persistent = 2,             ///< the writable data folder of the player
    ProjectFolder = 3,          ///< an editor-only folder; neither read nor written by the game
};

/// The member name of a catalog ("StreamingAssets"); "Unknown" for other values.
std::string_view ToString(TextCatalog catalog);

} // namespace Korvane::Serialization
