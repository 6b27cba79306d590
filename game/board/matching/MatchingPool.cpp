#include "game/board/matching/MatchingPool.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/RoutineMemory.h"

#include <algorithm>
#include <stdexcept>

namespace KMatchThree::Core {

void MatchingPool::Ticket::Dispose() {
    if (const auto owner = pool.lock()) owner->CloseTicket(this);
}

std::shared_ptr<MatchingPool> MatchingPool::Get(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    if (!context) return nullptr;
    if (auto pool = context->GetArgument<MatchingPool>()) return pool;
    auto pool = std::make_shared<MatchingPool>();
    context->SetArgument<MatchingPool>(pool);
    return pool;
}

MatchingPool& MatchingPool::Open() {
    if (open) throw std::logic_error("The pool is already open");
    open = true;
    dirty = false;
    promised = 0;
    tickets.clear();
    return *this;
}

void MatchingPool::Dispose() {
    if (!open) throw std::logic_error("The pool is not open");
    open = false;
    dirty = false;
    promised = 0;
    tickets.clear();
}

std::shared_ptr<MatchingPool::Ticket> MatchingPool::Use() {
    if (!open) throw std::logic_error("The pool is not open. You can use the pool only during the MatchingTask");
    // Every destroyed piece takes a ticket: the one given back last is taken, so the given-back list
    // is never closed up. Given-back tickets are alike, whichever is handed out.
    std::shared_ptr<Ticket> ticket;
    if (closedtickets.empty()) {
        ticket = std::make_shared<Ticket>();
    } else {
        ticket = std::move(closedtickets.back());
        closedtickets.pop_back();
    }
    ticket->pool = weak_from_this();
    const std::uint32_t handOut = ++ticket->handOut;
    dirty = true;
    if (promised > 0) --promised;
    tickets.push_back(ticket);
    // The handle points at the pooled ticket; its last drop gives back this hand-out only. A handle is
    // taken per destroyed piece, so its count comes from the pooled routine memory, not the heap.
    return std::shared_ptr<Ticket>(
        ticket.get(),
        [ticket, handOut](Ticket*) {
            if (ticket->handOut == handOut) ticket->Dispose();
        },
        Korvane::Coroutines::RoutineAllocator<Ticket>{});
}

void MatchingPool::CloseTicket(const Ticket* ticket) {
    const auto found = std::find_if(tickets.begin(), tickets.end(),
                                    [ticket](const std::shared_ptr<Ticket>& held) { return held.get() == ticket; });
    if (found == tickets.end()) return;
    // The tickets out are only ever asked whether any is left: the last one takes the place of the
    // one given back, and nothing behind it moves.
    closedtickets.push_back(std::move(*found));
    if (found != tickets.end() - 1) *found = std::move(tickets.back());
    tickets.pop_back();
}

Korvane::Enumerator MatchingPool::Wait() {
    while (!tickets.empty()) co_yield nullptr;
}

Korvane::Enumerator MatchingPool::WaitOpen() {
    while (!open) co_yield nullptr;
    ++promised;
}

bool MatchingPool::TakePromised() {
    const bool any = promised > 0;
    promised = 0;
    return any;
}

} // namespace KMatchThree::Core
