/*
 * Starts the settings load ahead of the launch and keeps the chosen test level in PlayerPrefs,
 * from where LevelScriptBase is asked for the script.
 */
#include "app/Launcher.h"

#include "engine/platform/PlayerPrefs.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/GameSettings.h"
#include "game/board/levels/LevelScriptBase.h"

#include <string>

namespace KMatchThree {

Korvane::Enumerator Launcher::PreLoad() {
    using Korvane::Utilities::SecretSettings;
    return Korvane::Serialization::GameSettings::Load(SecretSettings::Get(SecretSettings::GameSettings));
}

std::shared_ptr<Core::LevelScriptBase> Launcher::GetTestScript() { return Core::LevelScriptBase::GetTestScript(); }

void Launcher::SetTestScript(std::string_view id, std::string_view folder) {
    // Both keys are written on each call, so an ID is not left paired with an earlier call's
    // folder.
    Engine::PlayerPrefs::SetString(testScriptIDKey, std::string(id));
    Engine::PlayerPrefs::SetString(testScriptTypeKey, std::string(folder));
}

} // namespace KMatchThree
