#pragma once

#include "engine/scene/Component.h"
#include "framework/core/values/Int2.h"
#include "game/levelscripts/guidedswap/SwapHelpDimmedBody.h"

#include <vector>

namespace KMatchThree::Core {

/// The dimming's view: hands the dimmed coordinates to every slot shape below its object, which
/// draws the veil over exactly those slots.
class DimmedSlotsView : public Engine::Behaviour, public IDimmedSlotsView {
public:
    void Rebuild(const std::vector<Korvane::Utilities::int2>& coordinates) override;
};

} // namespace KMatchThree::Core
