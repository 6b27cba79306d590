/*
 * Ties one external task of the gameplay to the lifetime of a loan; without a gameplay the loan is
 * empty and waiting or returning does nothing.
 */
#include "game/levelscripts/field/BoardLoan.h"

#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/ExternalTask.h"

namespace KMatchThree::Core {

BoardLoan::BoardLoan(const std::shared_ptr<LevelGameplay>& gameplay)
    : loanTask(gameplay ? gameplay->NewExternalTask() : nullptr) {}

BoardLoan::~BoardLoan() { Return(); }

Korvane::Enumerator BoardLoan::WaitAccess() const { return loanTask ? loanTask->WaitAccess() : Korvane::Enumerator(); }

void BoardLoan::Return() {
    if (!loanTask) return;
    // Moved out before Dispose, so a nested Return finds no task.
    const auto task = std::move(loanTask);
    loanTask.reset();
    task->Dispose();
}

} // namespace KMatchThree::Core
