#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class AndroidJavaClass;
class AndroidJavaObject;
} // namespace Engine

namespace KMatchThree::Services {

/// The bridge to the publisher's Android plugin: its package name and its toasts.
class AndroidPlugin : public Korvane::Behaviour {
public:
    /// The plugin's fully qualified Java class name.
    std::string pluginClassName = "com.orvanta.plugin.OrvantaPlugin";

    /// The live plugin; one is created (named "AndroidPlugin", kept across scenes) when there is none.
    static std::shared_ptr<AndroidPlugin> Instance();
    /// The plugin's "getPackageName".
    std::string GetPackageName();
    /// Shows a long toast ("showToast").
    void ShowToastLong(const std::string& text);
    /// Shows a short toast ("showToastShort").
    void ShowToastShort(const std::string& text);
    /// Cancels the toast ("cancelToast").
    void CancleToast();
    /// Reads "pluginClassName" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const std::shared_ptr<Engine::AndroidJavaObject>& Plugin();
    std::shared_ptr<Engine::AndroidJavaClass> pluginClass;
    std::shared_ptr<Engine::AndroidJavaObject> pluginInstance;
};

} // namespace KMatchThree::Services
