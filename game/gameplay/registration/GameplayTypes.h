#pragma once

namespace KMatchThree {

/// Registers the gameplay (play modes, the turn pipeline and its tasks, power-ups and mixes) with the type registry;
/// the application calls it after the board's registration and before the "LevelContent" catalogue is first read.
void RegisterGameplayTypes();

} // namespace KMatchThree
