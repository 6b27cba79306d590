/*
 * Prepares the screen settings and the level worlds at start-up. Logic hands LevelsLoading to the
 * global coroutine runner and ends without waiting for it. LevelsLoading reads the catalogue text,
 * parses it, publishes the grouped worlds and only then raises the flag that IsLevelsLoaded
 * reports. Code that needs the worlds has to wait for that flag.
 */
#include "game/meta/launch/InitialPoint.h"

#include "engine/display/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "framework/core/diagnostics/ExecutionTimer.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/progress/LevelProgressModule.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace KMatchThree {
namespace {

// Returns a reference, so callers both read and assign the one flag through it.
bool& LoadedFlag() {
    static bool loaded = false;
    return loaded;
}

// The test levels map is not the one map the game opens, so asking for it shows the lobby.
void OpenTestLevelsMap() {
    if (const auto lobby = Korvane::UI::Page::Get("Lobby"))
        lobby->Show(false);
    else
        Engine::Debug::LogError("There is no page \"Lobby\" to open the test levels map on");
}

} // namespace

Korvane::Enumerator InitialPoint::Logic() {
    Engine::Application::SetTargetFrameRate(60);
    Engine::Screen::SetSleepAllowed(false);
    co_yield nullptr;
    Korvane::Coroutines::GlobalCoroutine::Run(LevelsLoading());
    Korvane::DebugTools::DebugPanel::Log("Open Test Levels Map", "Levels", std::function<void()>(OpenTestLevelsMap));
}

Korvane::Enumerator InitialPoint::LevelsLoading() {
    co_yield nullptr;
    // Lowered again so that a repeated load does not report the worlds of the previous one as
    // ready.
    LoadedFlag() = false;
    Korvane::Utilities::ExecutionTimer timer("Loading");
    std::optional<std::string> text;
    // The callback writes into a local of this coroutine, so the coroutine must stay alive until
    // the read has finished.
    Korvane::Enumerator reading = Korvane::Serialization::TextData::LoadTextProcess(
        std::string(Core::LevelScriptOrderedPreviews::path),
        [&text](std::optional<std::string> read) { text = std::move(read); },
        Korvane::Serialization::TextCatalog::StreamingAssets);
    co_yield reading;
    // The catalogue keeps the scripts read before a failure, so those worlds still open; without them
    // the title would wait for the flag for ever.
    Core::LevelScriptOrderedPreviews catalogue;
    try {
        // Missing or empty text skips the parse and leaves the catalogue as constructed; the
        // grouping and the flag still follow.
        if (text && !text->empty()) Korvane::Serialization::Serializator::FromTextData(catalogue, *text);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    // The worlds are replaced before the flag rises, so whoever sees the flag finds the new
    // worlds.
    Core::LevelWorld::all() = Core::LevelWorld::Group(catalogue);
    Korvane::DebugTools::DebugPanel::Log("Unlock All Levels", "Levels", std::function<void()>(UnlockAllLevels));
    timer.Dispose();
    LoadedFlag() = true;
}

bool InitialPoint::IsLevelsLoaded() { return LoadedFlag(); }

void InitialPoint::UnlockAllLevels() {
    const auto progress = Meta::PlayerData::levelProgress();
    // Levels that already have stars are passed over, so a best result of 2 stays 2.
    for (const auto& world : Core::LevelWorld::all())
        for (const auto& script : world->levels)
            if (script && progress->GetBestStar(script->order) == 0) {
                progress->SetBestStar(script->order, 0);
                progress->SetDirty();
            }
    // Marked once after the loop, even when no level needed a record, and before the refresh
    // redraws the UI from the changed progress.
    Meta::PlayerData::SetDirty();
    Korvane::UI::UIRefresh::Invoke();
}

void InitialPoint::Reset() { LoadedFlag() = false; }

} // namespace KMatchThree
