#include "framework/ui/App.h"

#include "engine/display/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/ProjectSettings.h"
#include "framework/serialization/stores/PropertyStorage.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Korvane::Core {
namespace {

struct AppState {
    std::shared_ptr<Serialization::GameData> data;
    Event<> onFirstLaunch;
    Event<> onLaunch;
    Event<> onQuit;
    Event<> onFocus;
    Event<> onUnfocus;
    Event<> onScreenResize;
    std::shared_ptr<AppBehaviour> appBehaviour;
    Utilities::RectOffsetFloat safeOffset;
    bool isTablet = false;
};

AppState& State() {
    // The save store leaves the engine's focus and quit signals when it is destroyed, so the engine's
    // record must be made first and thus outlive this one at exit.
    Engine::Application::onQuit();
    static AppState state;
    return state;
}

std::string_view OrientationName(Engine::ScreenOrientation orientation) {
    switch (orientation) {
    case Engine::ScreenOrientation::Portrait:
        return "Portrait";
    case Engine::ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case Engine::ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case Engine::ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    case Engine::ScreenOrientation::AutoRotation:
        return "AutoRotation";
    case Engine::ScreenOrientation::Unknown:
        break;
    }
    return "Unknown";
}

bool IsPhonePlatform() {
    const auto platform = Engine::Application::platform();
    return platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
}

// The safe area's insets within the whole screen, with the origin at the lower left.
Utilities::RectOffsetFloat SafeInsets(float width, float height) {
    const Engine::Rect area = Engine::Screen::safeArea();
    return {area.x, width - (area.x + area.width), height - (area.y + area.height), area.y};
}

std::string ResolutionText(float width, float height) {
    return "(" + std::to_string(static_cast<int>(width)) + ", " + std::to_string(static_cast<int>(height)) + ")";
}

// Launch, focus and quit handlers are foreign code: one that fails must not keep the others, the
// launch count or the rest of the launch from happening.
void RaiseIsolated(const Event<>& event) {
    event.InvokeIsolated([](const std::exception_ptr& error) { Engine::Debug::LogException(error); });
}

void RaiseScreenResize() {
    // One failing handler must not end the watch, or the layouts would stop following the screen.
    State().onScreenResize.InvokeIsolated([](const std::exception_ptr& error) { Engine::Debug::LogException(error); });
}

} // namespace

void App::Data::OnLaunch() {
    ++LaunchCount;
    SetDirty();
}

void App::Data::Serialize(Serialization::Writer& writer) const { writer.Write("launchCount", LaunchCount); }

void App::Data::Deserialize(const Serialization::Reader& reader) { reader.Read("launchCount", LaunchCount); }

const std::shared_ptr<Serialization::GameData>& App::data() { return State().data; }
Event<>& App::onFirstLaunch() { return State().onFirstLaunch; }
Event<>& App::onLaunch() { return State().onLaunch; }
Event<>& App::onQuit() { return State().onQuit; }
Event<>& App::onFocus() { return State().onFocus; }
Event<>& App::onUnfocus() { return State().onUnfocus; }
Event<>& App::onScreenResize() { return State().onScreenResize; }
const std::shared_ptr<AppBehaviour>& App::appBehaviour() { return State().appBehaviour; }
Utilities::RectOffsetFloat App::safeOffset() { return State().safeOffset; }
bool App::isTablet() { return State().isTablet; }

Enumerator App::StartLaunch() {
    if (!Utilities::OnceAccess::GetAccess("App_Min")) co_return;
    const std::string passPhrase = Utilities::SecretSettings::Get(Utilities::SecretSettings::Player);
    auto store = std::make_shared<Serialization::GameData>("Player", passPhrase);
    State().data = store;
    Enumerator loading = store->Load();
    co_yield loading;
}

void App::EndLaunch() {
    if (!Utilities::OnceAccess::GetAccess("App_Max")) return;
    AppState& state = State();
    if (const auto& store = state.data) {
        if (const auto launches = store->GetModule<Data>()) {
            if (launches->LaunchCount == 0) RaiseIsolated(state.onFirstLaunch);
            launches->OnLaunch();
        }
    }
    RaiseIsolated(state.onLaunch);
    RaiseIsolated(state.onFocus);
    const auto object = Engine::GameObject::Create("App");
    state.appBehaviour = object->AddComponent<AppBehaviour>();
    Coroutines::GlobalCoroutine::Run(UILogic());
}

Enumerator App::UILogic() {
    State().isTablet = IsTablet();
    float width = 0;
    float height = 0;
    Engine::ScreenOrientation orientation = Engine::ScreenOrientation::Unknown;
    for (;;) {
        const auto currentWidth = static_cast<float>(Engine::Screen::width());
        const auto currentHeight = static_cast<float>(Engine::Screen::height());
        const Engine::ScreenOrientation currentOrientation = Engine::Screen::orientation();
        if (currentWidth != width || currentHeight != height || currentOrientation != orientation) {
            width = currentWidth;
            height = currentHeight;
            orientation = currentOrientation;
            State().safeOffset = SafeInsets(width, height);
            DebugTools::DebugPanel::Log("Safe Area Offset", "UI", State().safeOffset.ToString());
            DebugTools::DebugPanel::Log("Orientation", "UI", std::string(OrientationName(orientation)));
            DebugTools::DebugPanel::Log("Resolution", "UI", ResolutionText(width, height));
            RaiseScreenResize();
        }
        co_yield nullptr;
    }
}

bool App::IsTablet() {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    const float dpi = Engine::Screen::dpi();
    if (std::max(width, height) < 800 || !IsPhonePlatform() || !(dpi > 0)) return false;
    const double diagonal = std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height);
    return diagonal / dpi >= 6.5;
}

void App::OpenAppStorePage() {
    if (Engine::Application::isEditor()) {
        Engine::Application::OpenURL(editorStorePage);
    } else if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
        Engine::Application::OpenURL("market://details?id=" + EscapeDataString(Engine::Application::identifier()));
    }
}

void App::OpenHelpPopup() {
    if (Engine::Application::isEditor()) {
        Engine::Application::OpenURL(editorHelpPage);
        return;
    }
    if (!IsPhonePlatform()) return;
    const auto settings = Serialization::PropertyStorage::Load<ProjectSettings>();
    if (!settings || settings->supportEmail.empty()) return;
    const std::string subject = Engine::Application::productName() + " Support";
    const std::string body =
        "Bundle ID: " + Engine::Application::identifier() + "\nVersion: " + Engine::Application::version() + "\n" +
        "Platform: " + std::string(Engine::Application::PlatformName(Engine::Application::platform()));
    Engine::Application::OpenURL("mailto:" + settings->supportEmail + "?subject=" + EscapeDataString(subject) +
                                 "&body=" + EscapeDataString(body));
}

std::string App::EscapeDataString(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0x0f];
        }
    }
    return escaped;
}

void App::Reset() {
    if (State().appBehaviour) {
        if (const auto object = State().appBehaviour->gameObject()) Engine::GameObject::DestroyImmediate(object);
    }
    State() = AppState{};
}

void AppBehaviour::Awake() {
    focusToken = Engine::Application::onFocusChanged().Add(
        [](bool focused) { RaiseIsolated(focused ? App::onFocus() : App::onUnfocus()); });
    quitToken = Engine::Application::onQuit().Add([] { RaiseIsolated(App::onQuit()); });
}

void AppBehaviour::OnDestroy() {
    Engine::Application::onFocusChanged().Remove(focusToken);
    Engine::Application::onQuit().Remove(quitToken);
}

} // namespace Korvane::Core
