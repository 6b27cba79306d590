#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectReference.h"

#include <functional>
#include <string>

namespace Korvane::DebugTools {

/// One button of the panel's group bar: its background shows whether the group is listed.
class DebugPanelGroupUI : public Engine::Behaviour {
public:
    DebugPanelGroupUI() : Engine::Behaviour(false) {}
    /// What a click does.
    std::function<void()> action;

    /// Wires the button's click once.
    void Initialize();
    /// Runs the action when there is one.
    void OnClick();
    /// The background's alpha.
    void SetAlpha(float alpha);
    /// The background's alpha now (1 when there is no background).
    float Alpha() const;
    /// The title text.
    void SetTitle(const std::string& text);
    /// The background colour, keeping the current alpha.
    void SetColor(Engine::Color color);

    /// Reads "background", "button" and "title" (paths).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override { Initialize(); }

private:
    Engine::ObjectReference background;
    Engine::ObjectReference button;
    Engine::ObjectReference title;
    bool isInitialized = false;
};

} // namespace Korvane::DebugTools
