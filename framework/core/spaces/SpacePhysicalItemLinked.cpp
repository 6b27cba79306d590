#include "framework/core/spaces/SpacePhysicalItemLinked.h"

namespace Korvane::Spaces {

void SpacePhysicalItemLinked::UpdateFrame(Jobs::Updater& updater) {
    const auto target = link();
    if (!target || !target->IsAlive()) return;
    // The followed item goes first within the pass, so this one copies its state of this frame.
    if (const auto updating = std::dynamic_pointer_cast<Jobs::ISelfUpdate>(target);
        updating && updating->updateID() != updater.frameID) {
        updating->UpdateFrame(updater);
        updating->SetUpdateID(updater.frameID);
    }
    position(target->position());
    velocity(target->velocity());
}

} // namespace Korvane::Spaces
