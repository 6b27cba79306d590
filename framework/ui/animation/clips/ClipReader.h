#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Serialization {
struct Entry;
}

namespace Korvane {

/// Reads clips from the key/value text format. A clip block holds "length" (seconds; the last key or
/// event time when missing), "wrapMode" ("Once", "Loop", "PingPong", "ClampForever" or the number),
/// "curves" and "events". A curve holds "path" (child names below the animated object, "/" between
/// them; empty for the object), "property" (one name, or several joined by "," that share the keys),
/// "interpolation" ("Constant", "Linear" or "Hermite", the default for its keys) and "keys": blocks of
/// "time", "value" and optionally "in" and "out" slopes and their own "interpolation"; a "sprite"
/// curve's keys hold "time" and "sprite". An event holds "time", "function" and at most one of
/// "string", "int", "float" and "object" (a template name). Clip files are "Clips/<name>.ks" in the
/// content folder.
class ClipReader {
public:
    /// The longest clip in seconds; a longer, negative or endless "length" (or last key) is clamped
    /// with a warning, since whatever waits for a clip waits its whole length.
    static constexpr float maxLength = 60;

    /// One named clip of a clip library.
    struct LibraryEntry {
        std::string name;
        bool reverse = false;
        /// None when the clip could not be found or read.
        std::shared_ptr<const Engine::AnimationClip> clip;
    };

    /// The clip in a text; none when the text holds no clip block.
    static std::shared_ptr<Engine::AnimationClip> Parse(std::string_view text, std::string name);
    /// The clip of a parsed block.
    static std::shared_ptr<Engine::AnimationClip> Read(const Serialization::Entry& block, std::string name);
    /// A clip library: a list of blocks with "name", "reverse" and either "clip" (a clip's name, found
    /// through Engine::AnimationClips) or the clip's own keys. A named clip that cannot be found is
    /// reported and kept without a clip, so the name plays nothing.
    static std::vector<LibraryEntry> ReadLibrary(std::string_view text);
    /// The content file of a clip name.
    static std::string FileOf(std::string_view name);
    /// Makes Engine::AnimationClips read unknown names from their clip files.
    static void InstallLoader();
};

} // namespace Korvane
