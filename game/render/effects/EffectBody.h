#pragma once

#include "framework/core/assets/IReserved.h"
#include "framework/core/spaces/SpaceObject.h"
#include "game/render/effects/IEffectLogicProvider.h"

#include <memory>
#include <vector>

namespace Korvane::Effects {

/// The pooled engine body of an effect: it knows which effect behaviours its components call for.
class EffectBody : public Spaces::SpaceObject, public IReserved {
public:
    /// One instance of every concrete effect behaviour class registered, in registration order; built
    /// at the first use.
    static const std::vector<std::shared_ptr<IEffectLogicProvider>>& allLogicProviders();
    /// Forgets the list, so the next use builds it again from the registry (a fresh process, for tests).
    static void ResetLogicProviders();

    /// The behaviours suitable for this body, in list order; chosen at the first call and kept by a
    /// pooled body.
    const std::vector<std::shared_ptr<IEffectLogicProvider>>& GetLogicProviders();
    /// The pool resets only the body itself: the poolable parts of its tree (bursts that keep handlers
    /// of the last effect) are reset from here.
    void Rollout() override;

private:
    std::vector<std::shared_ptr<IEffectLogicProvider>> logicProviders;
    bool chosen = false;
};

} // namespace Korvane::Effects
