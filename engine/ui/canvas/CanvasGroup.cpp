/*
 * Loads the fields of canvas groups and rectangle masks, with each current value as the default
 * for an absent key; alpha passes through its setter to stay within 0..1.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/scene/FieldValues.h"

namespace Engine {

void CanvasGroup::SetFields(const FieldValues& fields) {
    SetAlpha(fields.Float("alpha", alphaValue));
    interactableValue = fields.Bool("interactable", interactableValue);
    blocksRaycastsValue = fields.Bool("blocksRaycasts", blocksRaycastsValue);
    ignoreParents = fields.Bool("ignoreParentGroups", ignoreParents);
}

void RectMask::SetFields(const FieldValues& fields) { paddingValue = fields.Vector4Value("padding", paddingValue); }

} // namespace Engine
