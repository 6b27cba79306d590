/*
 * Holds hand-set layout sizes in pairs, width at index 0 and height at 1, and marks the layout
 * dirty when they change or the component is switched on or off.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

// An unchanged value returns early, so setting the same size repeatedly asks for no new layout.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    LayoutRebuilder::MarkDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    priority = value;
    LayoutRebuilder::MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    ignore = value;
    LayoutRebuilder::MarkDirty();
}

void LayoutElement::OnEnable() { LayoutRebuilder::MarkDirty(); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkDirty(); }

// Writes the fields directly and marks the layout dirty once at the end, not once per value.
void LayoutElement::SetFields(const FieldValues& fields) {
    minimum[0] = fields.Float("minWidth", minimum[0]);
    minimum[1] = fields.Float("minHeight", minimum[1]);
    preferred[0] = fields.Float("preferredWidth", preferred[0]);
    preferred[1] = fields.Float("preferredHeight", preferred[1]);
    flexible[0] = fields.Float("flexibleWidth", flexible[0]);
    flexible[1] = fields.Float("flexibleHeight", flexible[1]);
    priority = fields.Int("layoutPriority", priority);
    ignore = fields.Bool("ignoreLayout", ignore);
    LayoutRebuilder::MarkDirty();
}

} // namespace Engine::UI
