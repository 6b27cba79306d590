#pragma once

#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/text/DateTime.h"

#include <cstdint>

namespace Korvane::Features {

/// The save module of the lives: how many are held, whether one is at stake in a running level, when the current
/// recovery interval started and when the infinite-lives window ends (both universal).
class LifeSystemData final : public Serialization::GameData::Module {
public:
    /// Lives held; -1 until the lives system first fills them.
    std::int32_t count = -1;
    /// A life is at stake in a running level.
    bool lifeLock = false;
    /// Start of the current recovery interval; the zero date when none runs.
    DateTime lastBurn{0, DateTimeKind::Utc};
    /// End of the infinite-lives window.
    DateTime infiniteLifeEnd{0, DateTimeKind::Utc};

    /// Whether a recovery interval runs.
    bool IsRecovering() const { return lastBurn.ticks != 0; }

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Features
