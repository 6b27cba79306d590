#pragma once

#include "game/render/providers/ShardParticelsEffectLogicProvider.h"

#include <memory>

namespace Korvane::Coroutines {
class CoroutineCore;
} // namespace Korvane::Coroutines

namespace Korvane::Spaces {
class SpaceTime;
} // namespace Korvane::Spaces

namespace Korvane::Effects {

/// A particle burst that an effect body carries and the shard-particle behaviour drives.
class IShardParticles {
public:
    virtual ~IShardParticles() = default;
    /// Starts a burst of every particle object on the routine core.
    virtual void Play(Coroutines::CoroutineCore& scheduler) = 0;
    /// True while particles of the burst live.
    virtual bool IsPlaying() const = 0;
    /// Ends the burst: no live particle, every particle object off.
    virtual void Clear() = 0;
    /// Takes one record of the spawning code.
    virtual void Callback(const ShardParticelsEffectLogicProvider::Callback& record) = 0;
    /// The clock the burst steps by; none: the engine's frame delta.
    virtual void SetSpaceTime(std::shared_ptr<Spaces::SpaceTime> time) = 0;
};

} // namespace Korvane::Effects
