#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Effects {

/// Marks an effect body that flies itself to a target.
class NodeEffectTag final : public Engine::Component {};

/// Marks an effect body that stretches a line to a target.
class FeedLineEffectTag final : public Engine::Component {};

/// Marks an effect body that outlines a group of slots.
class SlotHighlighterEffectTag final : public Engine::Component {};

} // namespace Korvane::Effects
