/*
 * Exercises App over a temporary data folder: launch counting, launch and focus events, the screen
 * watch, the tablet test, the store page and the support mail. Fresh() drops the in-memory state
 * but leaves the folder, so one test can play two processes in a row. Launch() runs both launch
 * methods without a player-loop frame, and Frame() steps the loop where a test needs a saved file
 * or a screen check. Trace() hooks the five events to a shared list that tests compare with the
 * expected order. Two fixture-free tests at the end cover URL escaping and the refusal of
 * malformed addresses.
 */
#include "framework/ui/App.h"

#include "engine/display/Screen.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/ProjectSettings.h"
#include "framework/serialization/stores/PropertyStorage.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"
#include "tests/framework/serialization/FolderFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::RuntimePlatform;
using Engine::Screen;
using Korvane::Core::App;

// A fresh process over a temporary data folder: clocks, global core, once-only keys, screen,
// platform and the application record.
class AppTest : public FolderFixture {
protected:
    void SetUp() override {
        FolderFixture::SetUp();
        Engine::MainThread::Record();
        // Some tests provoke logged exceptions on purpose, so echoing is off while a test runs;
        // TearDown turns it on again for whatever runs next.
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        Fresh();
    }
    void TearDown() override {
        Fresh();
        // Fresh() leaves the launch steps alone, so they outlast a restart played inside one test
        // and are dropped only here.
        Korvane::Utilities::OnLaunchAttribute::Reset();
        Engine::Debug::SetEchoToStandardError(true);
        FolderFixture::TearDown();
    }
    // What a new process would start with; the data folder stays.
    static void Fresh() {
        Korvane::Coroutines::GlobalCoroutine::Reset();
        App::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Application::Reset();
        Screen::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Korvane::Utilities::SecretSettings::Reload();
        Korvane::Serialization::PropertyStorage::Reset();
        Korvane::DebugTools::DebugPanel::Clear();
        // Taken after the scene and the player loop have been cleared, so that the instance
        // belongs to the new state and is not swept away with the old.
        Korvane::Coroutines::GlobalCoroutine::Instance();
    }
    static void Frame() { Engine::PlayerLoop::RunFrame(0.25f); }
    // Runs both launch methods as the launch would: the first to its end, then the last.
    static void Launch() {
        using Korvane::Coroutines::CoroutineCore;
        // Complete() drives the routine to its end on the spot, so EndLaunch() follows a finished
        // first phase. No frame runs here; a test that reads the data file calls Frame() first.
        CoroutineCore::Routine::Create(App::StartLaunch(), Korvane::Coroutines::CoroutineOptions::Default,
                                       CoroutineCore::Loop::Update, 0)
            ->Complete();
        App::EndLaunch();
    }
    // Records the launch and focus events in order.
    void Trace() {
        // The handlers capture the fixture, so they must be gone before it is destroyed;
        // App::Reset() in Fresh(), which TearDown calls, sees to that. For the same reason a test
        // that calls Fresh() itself has to call Trace() again.
        App::onFirstLaunch().Add([this] { trace.push_back("FirstLaunch"); });
        App::onLaunch().Add([this] { trace.push_back("Launch"); });
        App::onFocus().Add([this] { trace.push_back("Focus"); });
        App::onUnfocus().Add([this] { trace.push_back("Unfocus"); });
        App::onQuit().Add([this] { trace.push_back("Quit"); });
    }
    std::string PlayerText() const {
        // The data file is stored encrypted, so text can only be searched after decryption with
        // the key it was written with. The file is read anew at each call and shows what the last
        // save left.
        return Korvane::Utilities::CryptUtils::Decrypt(ReadFile(data / "Data/Player.ks"), "Qe7VpLw3Hb9ZtRc");
    }

    std::vector<std::string> trace;
};

// The first run finds no record, raises FirstLaunch ahead of Launch and stores 1. Fresh() then
// forgets everything in memory, so the second run can reach 2 only by reading that 1 back from
// disk, and it must not raise FirstLaunch again.
TEST_F(AppTest, TwoLaunchesOverOneDataFolderCountOneThenTwo) {
    Trace();
    Launch();
    EXPECT_EQ(trace, (std::vector<std::string>{"FirstLaunch", "Launch", "Focus"}));
    ASSERT_TRUE(App::data());
    EXPECT_EQ(App::data()->GetModule<App::Data>()->LaunchCount, 1);
    Frame();
    // The type line is part of the searched text, which ties the count to App's own module and
    // also pins the layout: tabs for indentation and the number written as a quoted string.
    EXPECT_NE(PlayerText().find("\"type\":\"Korvane.Core.App+Data\",\n\t\t\t\"launchCount\":\"1\""), std::string::npos)
        << PlayerText();

    Fresh();
    trace.clear();
    Trace();
    Launch();
    EXPECT_EQ(trace, (std::vector<std::string>{"Launch", "Focus"}));
    EXPECT_EQ(App::data()->GetModule<App::Data>()->LaunchCount, 2);
    Frame();
    EXPECT_NE(PlayerText().find("\"launchCount\":\"2\""), std::string::npos);
}

TEST_F(AppTest, ThrowingLaunchAndFocusHandlersAreLoggedAndTheLaunchStillCompletes) {
    const Engine::LogCapture log;
    // The throwing handlers go in before those of Trace(), so a recorded name proves that an
    // exception in one handler does not keep the later ones of the same event from running.
    for (Korvane::Event<>* event :
         {&App::onFirstLaunch(), &App::onLaunch(), &App::onFocus(), &App::onUnfocus(), &App::onQuit()})
        event->Add([] { throw std::runtime_error("handler failed"); });
    Trace();
    Launch();
    EXPECT_EQ(trace, (std::vector<std::string>{"FirstLaunch", "Launch", "Focus"}));
    ASSERT_TRUE(App::data());
    EXPECT_EQ(App::data()->GetModule<App::Data>()->LaunchCount, 1);
    ASSERT_TRUE(App::appBehaviour());
    trace.clear();
    Application::SetFocused(false);
    Application::SetFocused(true);
    Application::Quit();
    EXPECT_EQ(trace, (std::vector<std::string>{"Unfocus", "Focus", "Quit"}));
    // One exception for each raise: FirstLaunch, Launch and Focus during the launch, then Unfocus,
    // Focus and Quit, which makes 6.
    EXPECT_EQ(log.Of(Engine::LogType::Exception).size(), 6u);
}

// Trace() is hooked up only after the first launch, so an empty list means that the second pass
// raised nothing. The unchanged store pointer and a count still at 1 show that the data was
// neither replaced nor counted again.
TEST_F(AppTest, ASecondLaunchPassInOneProcessChangesNothing) {
    Launch();
    const auto store = App::data();
    Trace();
    Launch();
    EXPECT_EQ(App::data(), store);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(store->GetModule<App::Data>()->LaunchCount, 1);
}

TEST_F(AppTest, TheRecordsLaunchStepsComeLowestAfterTheStoragesAndHighest) {
    const auto& steps = Korvane::Utilities::OnLaunchAttribute::Steps();
    std::vector<std::string> lowest;
    for (const auto& step : steps)
        if (step.order == Korvane::Utilities::OnLaunchAttribute::lowest) lowest.push_back(step.declaringType);
    // Guards the indexing from the end below, which would run out of bounds on a list of fewer
    // than two entries.
    ASSERT_GE(lowest.size(), 4u);
    EXPECT_EQ(lowest.back(), "Korvane.Core.App");
    EXPECT_EQ(lowest[lowest.size() - 2], "Korvane.Localizations.Localization");
}

TEST_F(AppTest, TheEngineObjectRelaysFocusAndQuit) {
    Launch();
    ASSERT_TRUE(App::appBehaviour());
    EXPECT_EQ(App::appBehaviour()->gameObject()->name(), "App");
    // Hooked up after the launch to keep the launch's own Focus out of the list. No frame runs
    // before the comparison, so the relay has to be immediate.
    Trace();
    Application::SetFocused(false);
    Application::SetFocused(true);
    Application::Quit();
    EXPECT_EQ(trace, (std::vector<std::string>{"Unfocus", "Focus", "Quit"}));
}

TEST_F(AppTest, TheScreenWatchRaisesAtItsFirstCheckAndAtEveryChangeOfSizeOrOrientation) {
    int resizes = 0;
    App::onScreenResize().Add([&] { ++resizes; });
    // On the 1080 x 1920 screen this area leaves 10 on the left, 1080 - 10 - 1000 = 70 on the
    // right, 1920 - 20 - 1800 = 100 at the top and 20 at the bottom, which is the order of the
    // offsets expected below.
    Screen::SetSafeArea({10, 20, 1000, 1800});
    Launch();
    EXPECT_EQ(resizes, 1) << "the first step runs inside the launch";
    EXPECT_EQ(App::safeOffset(), (Korvane::Utilities::RectOffsetFloat{10, 70, 100, 20}));
    using Korvane::DebugTools::DebugPanel;
    EXPECT_EQ(DebugPanel::Find("Resolution", "UI")->Text(), "(1080, 1920)");
    EXPECT_EQ(DebugPanel::Find("Orientation", "UI")->Text(), "Portrait");
    EXPECT_EQ(DebugPanel::Find("Safe Area Offset", "UI")->Text(), App::safeOffset().ToString());
    Frame();
    EXPECT_EQ(resizes, 1);

    // An empty safe area has to give zero offsets, not the full screen size as a margin. Area and
    // resolution both change before the frame, yet the watch raises only once.
    Screen::SetSafeArea({});
    Screen::SetResolution(1920, 1080);
    Frame();
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(App::safeOffset(), (Korvane::Utilities::RectOffsetFloat{0, 0, 0, 0}));
    Frame();
    EXPECT_EQ(resizes, 2);

    Screen::SetOrientation(Engine::ScreenOrientation::LandscapeRight);
    Frame();
    EXPECT_EQ(resizes, 3) << "turned to the other landscape side: same size";
}

TEST_F(AppTest, AFailingResizeHandlerIsLoggedAndTheWatchGoesOn) {
    Engine::LogCapture log;
    int resizes = 0;
    App::onScreenResize().Add([] { throw std::runtime_error("layout failed"); });
    App::onScreenResize().Add([&] { ++resizes; });
    Launch();
    Screen::SetResolution(1920, 1080);
    Frame();
    // One raise inside the launch and one after the new resolution: the second handler runs both
    // times although the first one throws, and each throw is logged once.
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(log.Of(Engine::LogType::Exception).size(), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "layout failed"));
}

TEST_F(AppTest, OnlyMobileScreensOfSixAndAHalfInchesAreTablets) {
    struct Case {
        RuntimePlatform platform;
        int width;
        int height;
        float dpi;
        bool tablet;
    };
    // The size is the diagonal in pixels divided by the density: 1080 x 1920 gives about 2203 /
    // 420 = 5.2 inches, 1600 x 2560 about 3019 / 320 = 9.4. The 600 x 799 case would measure about
    // 20 inches and is turned down for its long side alone, and a density of zero or less never
    // counts as a tablet.
    const Case cases[] = {
        {RuntimePlatform::Android, 1080, 1920, 420, false},     // 5.2 inches
        {RuntimePlatform::Android, 1600, 2560, 320, true},      // 9.4 inches
        {RuntimePlatform::IPhonePlayer, 2048, 2732, 264, true}, // 12.9 inches
        {RuntimePlatform::Android, 1600, 2560, 0, false},       // density unknown
        {RuntimePlatform::Android, 1600, 2560, -1, false},
        {RuntimePlatform::Android, 600, 799, 50, false},      // long side below 800
        {RuntimePlatform::LinuxPlayer, 1200, 800, 96, false}, // desktop
        {RuntimePlatform::LinuxPlayer, 1600, 2560, 100, false},
    };
    for (const Case& item : cases) {
        Application::SetPlatform(item.platform);
        Screen::SetResolution(item.width, item.height);
        Screen::SetDpi(item.dpi);
        EXPECT_EQ(App::IsTablet(), item.tablet) << item.width << " x " << item.height << " at " << item.dpi;
    }
    // IsTablet() works the answer out when called, as the loop above shows without any launch,
    // while isTablet() returns what the screen watch stored. The tablet screen must therefore be
    // in place before Launch().
    Application::SetPlatform(RuntimePlatform::Android);
    Screen::SetResolution(1600, 2560);
    Screen::SetDpi(320);
    Launch();
    EXPECT_TRUE(App::isTablet()) << "set by the screen watch";
}

TEST_F(AppTest, TheStorePageOpensOnAndroidAndInTheEditorOnly) {
    App::OpenAppStorePage();
    EXPECT_TRUE(Application::openedURLs().empty());
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    App::OpenAppStorePage();
    EXPECT_TRUE(Application::openedURLs().empty());
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetIdentifier("org.example.match");
    App::OpenAppStorePage();
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    App::OpenAppStorePage();
    // Only the last two calls leave an entry. The Android address is built from the identifier,
    // while the editor opens a fixed page whatever the identifier is.
    EXPECT_EQ(Application::openedURLs(),
              (std::vector<std::string>{"market://details?id=org.example.match", std::string(App::editorStorePage)}));
}

TEST_F(AppTest, TheSupportMailIsPrefilledAndEscaped) {
    Application::SetPlatform(RuntimePlatform::Android);
    App::OpenHelpPopup();
    EXPECT_TRUE(Application::openedURLs().empty()) << "the shipped record names no support address";

    // Replaces the settings record with one that has a support address, encrypted with the storage
    // key because that is how the storage reads it.
    WriteFile(content / "Data/ProjectSettings.ks",
              Korvane::Utilities::CryptUtils::Encrypt(
                  " {\n\t\"type\":\"Korvane.Core.ProjectSettings\",\n\t\"supportEmail\":\"help@example.org\"\n}",
                  Korvane::Serialization::PropertyStorage::KEY()));
    // The first call above has already used the settings, so the storage is reset to make the next
    // access read the new file.
    Korvane::Serialization::PropertyStorage::Reset();
    // The ampersand matters: left unescaped, it would end the subject parameter in the middle of
    // the product name.
    Application::SetProductName("Jewel & Co");
    Application::SetIdentifier("org.example.match");
    Application::SetVersion("2.1");
    App::OpenHelpPopup();
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0],
              "mailto:help@example.org?subject=Jewel%20%26%20Co%20Support&body=Bundle%20ID%3A%20org.example.match"
              "%0AVersion%3A%202.1%0APlatform%3A%20Android");

    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    App::OpenHelpPopup();
    EXPECT_EQ(Application::openedURLs().size(), 1u) << "no mail on a desktop";
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    App::OpenHelpPopup();
    EXPECT_EQ(Application::openedURLs().back(), App::editorHelpPage);
}

TEST(AppEscape, EveryByteButTheUnreservedOnesIsPercentEncoded) {
    EXPECT_EQ(App::EscapeDataString("aZ09-_.~"), "aZ09-_.~");
    EXPECT_EQ(App::EscapeDataString("a b&c=d?e#f/g\n"), "a%20b%26c%3Dd%3Fe%23f%2Fg%0A");
    // Escaping works on UTF-8 bytes, not characters: "ü" is the two bytes C3 BC and "ß" is C3 9F,
    // so each becomes two escapes.
    EXPECT_EQ(App::EscapeDataString("Grüße"), "Gr%C3%BC%C3%9Fe");
}

TEST(ApplicationURL, AddressesWithControlCharactersAreRefused) {
    Engine::LogCapture log;
    // There is no fixture here, so the test resets the application record itself, before and
    // after, to keep its addresses from mixing with those of other tests.
    Application::Reset();
    EXPECT_FALSE(Application::OpenURL(""));
    EXPECT_FALSE(Application::OpenURL(std::string("https://example.org/\n--x")));
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_TRUE(Application::OpenURL("https://example.org/a%20b"));
    EXPECT_EQ(Application::openedURLs().size(), 1u);
    Application::Reset();
}

} // namespace
