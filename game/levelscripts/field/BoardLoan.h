#pragma once

#include "framework/core/routines/Enumerator.h"

#include <memory>

namespace KMatchThree::Core {

class ExternalTask;
class LevelGameplay;

/// The board borrowed from the turn pipeline by a node's routine: an external task made on creation
/// and disposed when the board is returned or, at the latest, when the loan ends with its routine,
/// so a stopped routine never leaves the pipeline waiting.
class BoardLoan {
public:
    /// Asks the gameplay for an external task.
    explicit BoardLoan(const std::shared_ptr<LevelGameplay>& gameplay);
    BoardLoan(const BoardLoan&) = delete;
    BoardLoan& operator=(const BoardLoan&) = delete;
    /// Returns the board when it is still borrowed.
    ~BoardLoan();

    /// A routine that ends once the pipeline runs the task: from then on the board is the node's.
    Korvane::Enumerator WaitAccess() const;
    /// Gives the board back (disposes the task); a second call does nothing.
    void Return();
    /// The external task of the loan.
    const std::shared_ptr<ExternalTask>& task() const { return loanTask; }

private:
    std::shared_ptr<ExternalTask> loanTask;
};

} // namespace KMatchThree::Core
