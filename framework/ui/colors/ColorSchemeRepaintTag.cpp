/*
 * Carries a scheme's colour to the repaint component on the same object. Enabling and UI refreshes
 * come in through the plain Refresh, which passes on the current scheme only for a global tag; the
 * overload does the lookup and the painting.
 */
#include "framework/ui/colors/ColorSchemeRepaintTag.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/colors/RepaintColor.h"
#include "framework/ui/colors/UIColorScheme.h"

namespace Korvane::Colors {

void ColorSchemeRepaintTag::Refresh() {
    if (global) Refresh(UIColorScheme::current());
}

void ColorSchemeRepaintTag::Refresh(const std::shared_ptr<const UIColorScheme>& scheme) {
    Engine::Color colour;
    // A missing scheme or key leaves the present colour and keeps the tag, so a later scheme that
    // has the key can still paint.
    if (!scheme || !scheme->GetColor(colorTag, colour)) return;
    // The search runs once, even when it finds nothing; a repaint component added afterwards is
    // not noticed.
    if (!looked) {
        if (const auto object = gameObject()) repaintColor = object->GetComponent<RepaintColor>();
        looked = true;
    }
    if (const auto repaint = repaintColor.lock()) {
        repaint->SetColor(colour);
        return;
    }
    // A tag with nothing to paint would look its component up at every refresh for nothing.
    Engine::GameObject::Destroy(std::static_pointer_cast<Engine::Component>(shared_from_this()));
}

void ColorSchemeRepaintTag::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    colorTag = fields.Text("colorTag", colorTag);
    global = fields.Bool("global", global);
}

void ColorSchemeRepaintTag::OnEnable() {
    Behaviour::OnEnable();
    Refresh();
}

} // namespace Korvane::Colors
