#pragma once

#include "engine/math/Vector.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/behaviours/ContextedBehaviour.h"

namespace Korvane::UI {

/// The pooled visual body of one scroll item; game bodies (store cards, booster buttons, debug
/// entries) derive from it.
class VirtualizedScrollItemBody : public ContentManager::ContextedBehaviour, public IReserved {
public:
    VirtualizedScrollItemBody() : ContextedBehaviour(false) {}

    /// Width and height of the body; the scroll measures items by the part along the strip.
    Engine::Vector2 size{300, 100};

    /// Runs before the pool hands the body out again; nothing in the base.
    void Rollout() override {}
    /// Reads "size" (width x height).
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace Korvane::UI
