#pragma once

#include "engine/scene/Component.h"

namespace Korvane::DebugTools {

/// Marks the root of a message UI template ("TextMessageUI", "ActionMessageUI", "ToggleMessageUI",
/// "SliderMessageUI", "InputMessageUI"); the panel pools them by object name.
class MessageUI : public Engine::Component {};

} // namespace Korvane::DebugTools
