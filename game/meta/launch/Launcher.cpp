#include "game/meta/launch/Launcher.h"

#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/meta/map/LevelMapLocationBody.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace KMatchThree {
namespace {

bool& LaunchedFlag() {
    static bool launched = false;
    return launched;
}

bool IsInteger(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

Korvane::Enumerator Launcher::PreLoad() {
    using Korvane::Utilities::SecretSettings;
    return Korvane::Serialization::GameSettings::Load(SecretSettings::Get(SecretSettings::GameSettings));
}

Korvane::Enumerator Launcher::PostLoad() {
    Korvane::Enumerator settle = Korvane::UI::Page::WaitAnimation();
    co_yield settle;
    if (const auto page = Korvane::UI::Page::GetDefault()) page->Show(false);
    LaunchedFlag() = true;
    Korvane::UI::UIRefresh::Invoke();
}

bool Launcher::IsLaunched() { return LaunchedFlag(); }

std::shared_ptr<Core::LevelScriptBase> Launcher::GetTestScript() {
    if (!Engine::PlayerPrefs::HasKey(testScriptIDKey) || !Engine::PlayerPrefs::HasKey(testScriptTypeKey))
        return nullptr;
    // The preferences are outside input that becomes a path in the content folder. The level script's own
    // hook admits only a registered level-script class as the folder and a plain name as the level; the
    // game's levels are numbered, so anything but an integer is refused before it gets that far.
    const std::string id = Engine::PlayerPrefs::GetString(testScriptIDKey);
    if (!IsInteger(id)) {
        Engine::PlayerPrefs::DeleteKey(testScriptIDKey);
        Engine::PlayerPrefs::DeleteKey(testScriptTypeKey);
        Engine::Debug::LogError("The test level ID \"" + id + "\" is not an integer; no level file is read for it");
        return nullptr;
    }
    const auto script = Core::LevelScriptBase::GetTestScript();
    // A test level has no button on a map: it stands in the middle of the first location picture.
    const auto picture = Korvane::ContentManager::AssetManager::GetPrefab<Seasons::LevelMapLocationBody>();
    if (script && picture)
        if (const auto object = picture->gameObject())
            script->background = {object->name(), (picture->top + picture->bottom) / 2};
    return script;
}

void Launcher::TestScript(const std::shared_ptr<Core::LevelScriptBase>&) {}

void Launcher::SetTestScript(std::string_view id, std::string_view folder) {
    Engine::PlayerPrefs::SetString(testScriptIDKey, std::string(id));
    Engine::PlayerPrefs::SetString(testScriptTypeKey, std::string(folder));
}

void Launcher::Reset() { LaunchedFlag() = false; }

} // namespace KMatchThree
