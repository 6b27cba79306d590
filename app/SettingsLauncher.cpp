/*
 * Hands the launch the settings store's load as an enumerator, with the pass phrase taken from
 * SecretSettings.
 */
#include "app/SettingsLauncher.h"

#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/GameSettings.h"

namespace KMatchThree {

Korvane::Enumerator SettingsLauncher::PreLoad() {
    using Korvane::Utilities::SecretSettings;
    return Korvane::Serialization::GameSettings::Load(SecretSettings::Get(SecretSettings::GameSettings));
}

} // namespace KMatchThree
