#pragma once

#include "engine/animation/IAnimatable.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Fades and gates a whole subtree of UI: its alpha multiplies every graphic below it, and it can
/// make the selectables below it non-interactable or let raycasts pass through them.
class CanvasGroup : public Behaviour, public IAnimatable {
public:
    CanvasGroup() : Behaviour(false) {}

    /// Opacity multiplied into every graphic below (0..1).
    float alpha() const { return alphaValue; }
    void SetAlpha(float value) { alphaValue = value < 0 ? 0 : (value > 1 ? 1 : value); }
    /// Clips fade the whole group through its "alpha".
    bool SetAnimatedFloat(std::string_view property, float value) override {
        if (property != "alpha") return false;
        SetAlpha(value);
        return true;
    }
    /// The group's alpha when a clip names it, or none.
    std::optional<float> GetAnimatedFloat(std::string_view property) const override {
        if (property != "alpha") return std::nullopt;
        return alphaValue;
    }
    /// Whether the selectables below accept input.
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value) { interactableValue = value; }
    /// Whether the graphics below can be hit by raycasts.
    bool blocksRaycasts() const { return blocksRaycastsValue; }
    void SetBlocksRaycasts(bool value) { blocksRaycastsValue = value; }
    /// Whether this group ignores the groups above it.
    bool ignoreParentGroups() const { return ignoreParents; }
    void SetIgnoreParentGroups(bool value) { ignoreParents = value; }

    /// Reads "alpha", "interactable", "blocksRaycasts" and "ignoreParentGroups".
    void SetFields(const FieldValues& fields) override;

private:
    float alphaValue = 1;
    bool interactableValue = true;
    bool blocksRaycastsValue = true;
    bool ignoreParents = false;
};

/// Clips the UI below its object to its rectangle (descendants only, not its own graphic).
class RectMask : public Behaviour {
public:
    RectMask() : Behaviour(false) {}
    /// Extra room inside the rectangle: left, bottom, right, top (x, y, z, w), in rectangle units.
    Vector4 padding() const { return paddingValue; }
    void SetPadding(Vector4 value) { paddingValue = value; }
    /// Reads "padding" ("leftxbottomxrightxtop").
    void SetFields(const FieldValues& fields) override;

private:
    Vector4 paddingValue;
};

} // namespace Engine
