#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Korvane::Colors {

class UIColorScheme;

/// Repaints of whole object trees from colour schemes, and scheme colours in rich text.
class UIColorSchemeExtensions {
public:
    /// Refreshes every colour tag of the object and its descendants, inactive ones included: global
    /// tags from the current scheme, the others from the given one.
    static void Repaint(const std::shared_ptr<Engine::GameObject>& object,
                        const std::shared_ptr<const UIColorScheme>& scheme);
    /// The text in a colour tag of the current scheme's colour for the key; unchanged without the key.
    static std::string ColorizeUI(std::string_view text, const std::string& key);
};

} // namespace Korvane::Colors
