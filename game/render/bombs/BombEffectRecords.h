#pragma once

#include "game/board/hits/BombHitBase.h"
#include "game/render/effects/IEffectCallback.h"

#include <memory>

namespace KMatchThree::Core {

/// Shows the flights and mix effects of the gameplay's bombs: turns their records into the
/// effects' own and emits the effect into the field.
class BombEffectRecords {
public:
    /// The effect records for the gameplay's records, in their order; records of unknown kinds are
    /// left out.
    static std::shared_ptr<Korvane::Effects::EffectCallbacks> Convert(const DestroyingEffectCallbacks& records);
    /// Installs the gameplay's bomb-effect emitter.
    static void Install();
};

} // namespace KMatchThree::Core
