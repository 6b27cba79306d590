#pragma once

#include "game/board/pieces/SlotModifier.h"

namespace KMatchThree::Core {

/// Jelly under a chip: it loses a layer whenever the plain chip over it is hit.
class Jelly : public SlotModifier, public ILayered {
public:
    /// One layer worth one point.
    Jelly();
    /// Plays "LayerDown" while layers remain.
    void OnChangeLayer(std::int32_t layers) override;
    /// Leaves the slot at once, then plays "Destroying".
    Korvane::Enumerator Destroying() override;
};

/// A plain layer under a chip; it is hit as jelly is.
class Layer : public SlotModifier, public ILayered {
public:
    /// One layer worth one point.
    Layer();
    /// Plays "LayerDown" while layers remain.
    void OnChangeLayer(std::int32_t layers) override;
    /// Leaves the slot at once, then plays "Destroying".
    Korvane::Enumerator Destroying() override;
};

/// A modifier that counts for nothing and keeps its slot until its destroying clip has played.
class SimpleModifier : public SlotModifier, public ILayered {
public:
    /// No layers and no points.
    SimpleModifier();
    /// Plays "LayerDown" while layers remain.
    void OnChangeLayer(std::int32_t layers) override;
    /// Plays "Destroying" where it lies.
    Korvane::Enumerator Destroying() override;
};

} // namespace KMatchThree::Core
