/*
 * Applies schemes to the colour tags of an object tree and wraps text in a colour of the current
 * scheme. The scheme passed to Repaint reaches just the tags that are not global.
 */
#include "framework/ui/colors/UIColorSchemeExtensions.h"

#include "engine/scene/GameObject.h"
#include "framework/core/extensions/RichTextString.h"
#include "framework/ui/colors/ColorSchemeRepaintTag.h"
#include "framework/ui/colors/UIColorScheme.h"

namespace Korvane::Colors {

void UIColorSchemeExtensions::Repaint(const std::shared_ptr<Engine::GameObject>& object,
                                      const std::shared_ptr<const UIColorScheme>& scheme) {
    if (!Engine::IsAlive(object)) return;
    for (const auto& tag : object->GetComponentsInChildren<ColorSchemeRepaintTag>(true)) {
        if (tag->global)
            tag->Refresh();
        else
            tag->Refresh(scheme);
    }
}

std::string UIColorSchemeExtensions::ColorizeUI(std::string_view text, const std::string& key) {
    Engine::Color colour;
    // The colour is filled in only when the key exists, so it must not be used before this test
    // has passed.
    if (!UIColorScheme::current()->GetColor(key, colour)) return std::string(text);
    return Extensions::RichTextString::Colorize(text, colour);
}

} // namespace Korvane::Colors
