#include "framework/core/jobs/SelfUpdateJob.h"

namespace Korvane::Jobs {

void SelfUpdateJob::Do() {
    do {
        updater.repeate = false;
        Job<ISelfUpdate>::Do();
    } while (updater.repeate);
}

void SelfUpdateJob::ToWork() {
    // The pass number wraps like the 32-bit counter it is.
    passNumber = static_cast<std::int32_t>(static_cast<std::uint32_t>(passNumber) + 1u);
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count && index < list.size(); ++index) {
        // One subscriber's failure is logged and the others are still updated in this pass.
        Isolated([&] {
            // Most subscribers wait or are done for this pass: they are asked without taking a share.
            const ISelfUpdate& waiting = *list[index];
            if (!waiting.readyForUpdate() || waiting.updateID() == passNumber) return;
            const std::shared_ptr<ISelfUpdate> subscriber = list[index];
            updater.frameID = passNumber;
            subscriber->UpdateFrame(updater);
            subscriber->SetUpdateID(passNumber);
        });
    }
}

} // namespace Korvane::Jobs
