#pragma once

#include "engine/render/Font.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::UI {

/// The fonts labels can name: the system's DejaVu families and every ".ttf" file in the content
/// folder's "Fonts", by file name without extension ("DejaVuSans", "DejaVuSerif-Bold", ...).
class FontLibrary {
public:
    /// The font of that name, loaded once; none (with an error) when there is no such font.
    static std::shared_ptr<Font> Find(const std::string& name);
    /// Every available font name, ordered by name (the order localization's font lists use).
    static std::vector<std::string> Names();
    /// Registers a font under a name, replacing one of the same name.
    static void Register(const std::string& name, std::shared_ptr<Font> font);
    /// The name a font was found or registered under, or empty.
    static std::string NameOf(const std::shared_ptr<Font>& font);
};

} // namespace Engine::UI
