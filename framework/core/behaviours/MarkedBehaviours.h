#pragma once

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Korvane {

/// Registers every behaviour under the roots (inactive ones too) whose context tag asks to be
/// registered on launch, then initializes them: all are registered before the first initializes, so
/// each finds the others. The launch does it for the scene; objects made later call it themselves.
void RegisterMarkedBehaviours(const std::vector<std::shared_ptr<Engine::GameObject>>& roots);

} // namespace Korvane
