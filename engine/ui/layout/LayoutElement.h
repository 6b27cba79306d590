#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine::UI {

/// Sizes set by hand for the layout group above: minimum, preferred and flexible, per axis
/// (below zero: no opinion). It outranks the sizes graphics report, and can leave the group.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() : Behaviour(false) {}

    float minWidth() const override { return minimum[0]; }
    float preferredWidth() const override { return preferred[0]; }
    float flexibleWidth() const override { return flexible[0]; }
    float minHeight() const override { return minimum[1]; }
    float preferredHeight() const override { return preferred[1]; }
    float flexibleHeight() const override { return flexible[1]; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }

    void SetMinWidth(float value) { Set(minimum[0], value); }
    void SetPreferredWidth(float value) { Set(preferred[0], value); }
    void SetFlexibleWidth(float value) { Set(flexible[0], value); }
    void SetMinHeight(float value) { Set(minimum[1], value); }
    void SetPreferredHeight(float value) { Set(preferred[1], value); }
    void SetFlexibleHeight(float value) { Set(flexible[1], value); }
    void SetLayoutPriority(int value);
    void SetIgnoreLayout(bool value);

    /// Reads "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
    /// "flexibleHeight", "layoutPriority" and "ignoreLayout".
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);
    float minimum[2] = {-1, -1};
    float preferred[2] = {-1, -1};
    float flexible[2] = {-1, -1};
    int priority = 1;
    bool ignore = false;
};

} // namespace Engine::UI
