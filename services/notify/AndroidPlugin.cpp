/*
 * Forwards package name and toast requests to a Java object reached through the engine's Android
 * bridge. Callers get the component from Instance, which reuses the registered one or creates a
 * new one. The Java class and object are looked up on first use and then kept.
 */
#include "services/notify/AndroidPlugin.h"

#include "engine/android/AndroidJavaBridge.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

namespace KMatchThree::Services {
namespace {

// The plugin is held weakly so that one placed in a scene is not kept in memory by this registry.
struct Live {
    std::weak_ptr<AndroidPlugin> plugin;
    // A plugin this class created is kept for the rest of the process, whatever happens to the scene.
    std::shared_ptr<Engine::GameObject> created;
};

Live& Current() {
    static Live live;
    return live;
}

} // namespace

std::shared_ptr<AndroidPlugin> AndroidPlugin::Instance() {
    // A component can still be referenced after it stops being alive, so a successful lock alone
    // is not enough.
    if (auto plugin = Current().plugin.lock(); plugin && plugin->IsAlive()) return plugin;
    auto object = Engine::GameObject::Create("AndroidPlugin");
    auto plugin = object->AddComponent<AndroidPlugin>();
    Current().created = object;
    Current().plugin = plugin;
    return plugin;
}

void AndroidPlugin::Awake() {
    Behaviour::Awake();
    // The component that wakes last becomes the one Instance returns.
    Current().plugin = std::dynamic_pointer_cast<AndroidPlugin>(shared_from_this());
}

void AndroidPlugin::OnDestroy() {
    // Clears the registry only if it still points here; otherwise destroying an older plugin would
    // unregister a newer one.
    if (Current().plugin.lock().get() == this) Current().plugin.reset();
    Behaviour::OnDestroy();
}

void AndroidPlugin::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    pluginClassName = fields.Text("pluginClassName", pluginClassName);
}

// The class name is read only when the class is first wrapped, so SetFields must run before the
// first call to have an effect.
const std::shared_ptr<Engine::AndroidJavaObject>& AndroidPlugin::Plugin() {
    if (!pluginClass) pluginClass = std::make_shared<Engine::AndroidJavaClass>(pluginClassName);
    if (!pluginInstance) pluginInstance = pluginClass->CallStaticObject("instance");
    return pluginInstance;
}

std::string AndroidPlugin::GetPackageName() { return Plugin()->CallString("getPackageName"); }

void AndroidPlugin::ShowToastLong(const std::string& text) { Plugin()->Call("showToast", {text}); }

void AndroidPlugin::ShowToastShort(const std::string& text) { Plugin()->Call("showToastShort", {text}); }

void AndroidPlugin::CancleToast() { Plugin()->Call("cancelToast"); }

} // namespace KMatchThree::Services
