/*
 * Holds one program-wide test for gravity tasks, which SetRecognizer replaces and IsGravityTask
 * runs.
 */
#include "game/board/limiters/GravityTaskLink.h"

namespace KMatchThree::Core {
namespace {

GravityTaskLink::Recognizer& Installed() {
    static GravityTaskLink::Recognizer recognizer;
    return recognizer;
}

} // namespace

void GravityTaskLink::SetRecognizer(Recognizer recognizer) { Installed() = std::move(recognizer); }

bool GravityTaskLink::IsGravityTask(const std::shared_ptr<LevelGameplayTask>& task) {
    const auto& recognizer = Installed();
    // Calling an empty std::function would throw, so its presence is checked first.
    return recognizer && recognizer(task);
}

} // namespace KMatchThree::Core
