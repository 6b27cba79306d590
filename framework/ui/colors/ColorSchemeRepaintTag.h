#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/ui/UIRefresh.h"

#include <memory>
#include <string>

namespace Korvane::Colors {

class RepaintColor;
class UIColorScheme;

/// Names the colour key of its object: refreshed, it looks the key up in a scheme and hands the
/// colour to the object's repaint component. A global tag follows the current scheme, on enable
/// and at every UI refresh.
class ColorSchemeRepaintTag : public Behaviour, public UI::IUIRefresh {
public:
    ColorSchemeRepaintTag() : Behaviour(false) {}

    /// The colour key.
    std::string colorTag;
    /// Follow the current scheme; false takes only explicit repaints with a given scheme.
    bool global = true;

    /// With global, a refresh with the current scheme; otherwise nothing.
    void Refresh() override;
    /// Repaints from the scheme's colour of the key; without a repaint component the tag removes itself.
    void Refresh(const std::shared_ptr<const UIColorScheme>& scheme);
    /// Active and enabled.
    bool visible() const override { return Behaviour::visible(); }

    /// Reads "colorTag" and "global".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;

private:
    std::weak_ptr<RepaintColor> repaintColor;
    bool looked = false;
};

} // namespace Korvane::Colors
