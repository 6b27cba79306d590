#pragma once

#include "framework/core/launch/OnLaunchModifier.h"

namespace KMatchThree {

/// Loads the settings store (language, volumes, vibration) before any launch step runs, as the game's
/// launcher does once it exists.
class SettingsLauncher final : public Korvane::Utilities::OnLaunchModifier {
public:
    /// The settings store's load, with its pass phrase.
    Korvane::Enumerator PreLoad() override;
};

} // namespace KMatchThree
