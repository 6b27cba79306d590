#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectReference.h"

#include <functional>
#include <memory>
#include <string>

/// The short warning that slides in over any screen; its clip plays each time it is shown.
class WarningToast : public Engine::Behaviour {
public:
    /// The toast's object, shown again for every message.
    Engine::ObjectReference goToast;
    /// The label format whose template becomes the message.
    Engine::ObjectReference labelFormat;

    /// The toast of the scene, or none once it is gone.
    static std::shared_ptr<WarningToast> Instance();
    /// Shows the message, restarting the toast's clip.
    void ShowToast(const std::string& message);

    WarningToast() : Engine::Behaviour(false) {}
    /// Reads "goToast" and "labelFormat".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
};

/// Passes animation events to whoever listens now; disabling it forgets the listener.
class AnimatorCallback : public Engine::Behaviour {
public:
    /// The current listener.
    std::function<void(const std::string&)> callback;
    /// The target of animation events.
    void Callback(const std::string& callbackName) const {
        if (callback) callback(callbackName);
    }
    /// The entry point of clip events (function "Callback" with a text).
    void OnClipEvent(const std::string& callbackName) { Callback(callbackName); }

    AnimatorCallback() : Engine::Behaviour(false) {}

protected:
    void OnDisable() override { callback = {}; }
};
