#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {

/// Keeps the matching task open while destructions and hits that started inside it play out: each
/// such work holds a ticket until it has finished, and the matching task waits for every ticket.
class MatchingPool : public std::enable_shared_from_this<MatchingPool> {
public:
    /// One piece of work holding the pool open; disposing it (or dropping the last handle to it)
    /// gives it back. The pool keeps given-back tickets and hands the same objects out again.
    class Ticket {
    public:
        /// Gives the ticket back to the pool that handed it out; a second call does nothing.
        void Dispose();

        /// The pool that handed the ticket out.
        std::weak_ptr<MatchingPool> pool;

    private:
        friend class MatchingPool;
        // Counts the hand-outs, so a handle of an earlier hand-out never gives back a later one.
        std::uint32_t handOut = 0;
    };

    /// The context's pool; made and stored as the context's argument when it has none.
    static std::shared_ptr<MatchingPool> Get(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);

    /// Opens the pool for a matching; throws std::logic_error when it is already open.
    MatchingPool& Open();
    /// Closes the pool; throws std::logic_error when it is not open.
    void Dispose();
    /// Hands out a ticket (a given-back one first); throws std::logic_error outside a matching. Dropping
    /// the last handle undisposed gives the ticket back, so a stopped routine never holds the pool open.
    std::shared_ptr<Ticket> Use();
    /// Takes a handed-out ticket back; a ticket the pool does not hold is ignored.
    void CloseTicket(const Ticket* ticket);
    /// No ticket is out.
    bool IsEmpty() const { return tickets.empty(); }
    /// The pool is open and a ticket was taken since it opened.
    bool IsDirty() const { return open && dirty; }
    /// Whether the pool is open.
    bool IsOpen() const { return open; }
    /// A routine that ends once every ticket is back.
    Korvane::Enumerator Wait();
    /// A routine that ends once the pool is open. Its caller takes a ticket at its next step: until then
    /// the pool counts the ticket as promised.
    Korvane::Enumerator WaitOpen();
    /// Whether a routine saw the pool open and has not taken its ticket yet; forgets those promises, so
    /// a waiter stopped before its ticket holds nothing open for ever.
    bool TakePromised();

private:
    bool open = false;
    bool dirty = false;
    std::int32_t promised = 0;
    std::vector<std::shared_ptr<Ticket>> tickets;
    std::vector<std::shared_ptr<Ticket>> closedtickets;
};

} // namespace KMatchThree::Core
