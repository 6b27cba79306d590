/*
 * Builds up to three elements from top to bottom: title bar, picture and message. The message
 * element is added even for an empty text.
 */
#include "framework/ui/composed/pages/InfoPage.h"

#include "framework/ui/composed/elements/ComposedImage.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"

namespace Korvane::ComposedPages {
namespace {

// Cuts white space from both ends and keeps it inside: " a b\n" has first 1 and last 3, giving the
// 3 characters "a b". A text of white space alone gives an empty one.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

} // namespace

void InfoPage::Building() {
    if (!title.empty())
        if (const auto bar = AddElement<ComposedTitle>()) {
            bar->SetTitle(title);
            bar->closeButton(false);
        }
    if (sprite)
        if (const auto picture = AddElement<ComposedImage>()) {
            picture->SetSprite(sprite);
            picture->SetHeight(40);
        }
    if (const auto message = AddElement<ComposedText>()) {
        message->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        // After trimming, a blank text is empty, and ComposedText then makes its object inactive.
        message->SetText(Trimmed(text));
    }
}

} // namespace Korvane::ComposedPages
