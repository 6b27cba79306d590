#pragma once

#include "engine/platform/Signal.h"
#include "engine/scene/Component.h"
#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/RectOffsetFloat.h"
#include "framework/serialization/stores/GameData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Core {

class AppBehaviour;

/// The record of the running application: the player save store, the launch count and the launch,
/// focus, quit and screen events, the safe-area insets and the tablet flag, the store page and the
/// support mail.
class App {
public:
    /// The player save's part that counts the completed launches.
    class Data : public Serialization::GameData::Module {
    public:
        /// Completed launches; a missing key reads as 0.
        std::int32_t LaunchCount = 0;
        /// Counts one more launch and marks the save for writing.
        void OnLaunch();
        void Serialize(Serialization::Writer& writer) const override;
        void Deserialize(const Serialization::Reader& reader) override;
    };

    /// The page the store link opens inside the development editor.
    static constexpr std::string_view editorStorePage = "https://example.org/kmatchthree/store";
    /// The page the support link opens inside the development editor.
    static constexpr std::string_view editorHelpPage = "https://example.org/kmatchthree/support";

    /// The player save store; none before StartLaunch ran.
    static const std::shared_ptr<Serialization::GameData>& data();
    /// Raised by the first launch on an empty save.
    static Event<>& onFirstLaunch();
    /// Raised by every launch.
    static Event<>& onLaunch();
    /// Raised when the application is asked to quit.
    static Event<>& onQuit();
    /// Raised at the end of the launch and whenever the application gains the focus.
    static Event<>& onFocus();
    /// Raised whenever the application loses the focus.
    static Event<>& onUnfocus();
    /// Raised at the screen watch's first check and whenever the screen's size or orientation changes.
    static Event<>& onScreenResize();
    /// The component that relays the engine's focus and quit messages; none before EndLaunch.
    static const std::shared_ptr<AppBehaviour>& appBehaviour();
    /// How far the safe area lies inside each screen edge, in pixels.
    static Utilities::RectOffsetFloat safeOffset();
    /// Whether the screen watch found a tablet.
    static bool isTablet();

    /// Lowest launch step: creates the player save store "Player" and waits for its load.
    static Enumerator StartLaunch();
    /// Highest launch step: counts the launch, raises the launch events and starts the screen watch.
    static void EndLaunch();
    /// The screen watch: a routine that never ends.
    static Enumerator UILogic();
    /// True on an Android or iOS screen whose longer side has 800 pixels or more and whose diagonal
    /// is 6.5 inches or more; a screen of unknown density is no tablet.
    static bool IsTablet();
    /// Opens the platform store's page of the application (Android; the editor opens a fixed page).
    static void OpenAppStorePage();
    /// Opens a prefilled support mail on Android or iOS when the project names a support address.
    static void OpenHelpPopup();
    /// Text escaped for a URI component: every byte but A-Z a-z 0-9 - _ . ~ as %XX.
    static std::string EscapeDataString(std::string_view text);
    /// Forgets the store, the events' handlers, the component and the screen state (for tests).
    static void Reset();
};

/// The engine component on the hidden object "App" that turns the engine's focus and quit messages
/// into the record's onFocus, onUnfocus and onQuit.
class AppBehaviour : public Engine::Behaviour {
public:
    AppBehaviour() : Engine::Behaviour(false) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Signal<bool>::Token focusToken = 0;
    Engine::Signal<>::Token quitToken = 0;
};

} // namespace Korvane::Core
