#include "game/board/matching/MatchingPool.h"

#include "framework/core/contexts/LiveContext.h"

#include <algorithm>
#include <stdexcept>

namespace KMatchThree::Core {

void MatchingPool::Ticket::Dispose() {
    if (const auto owner = pool.lock()) owner->CloseTicket(this);
    pool.reset();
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
    tickets.clear();
    return *this;
}

void MatchingPool::Dispose() {
    if (!open) throw std::logic_error("The pool is not open");
    open = false;
    dirty = false;
    tickets.clear();
}

std::shared_ptr<MatchingPool::Ticket> MatchingPool::Use() {
    if (!open) throw std::logic_error("The pool is not open. You can use the pool only during the MatchingTask");
    auto ticket = std::make_shared<Ticket>();
    ticket->pool = weak_from_this();
    dirty = true;
    tickets.push_back(ticket.get());
    return ticket;
}

void MatchingPool::CloseTicket(const Ticket* ticket) {
    const auto found = std::find(tickets.begin(), tickets.end(), ticket);
    if (found != tickets.end()) tickets.erase(found);
}

Korvane::Enumerator MatchingPool::Wait() {
    while (!tickets.empty()) co_yield nullptr;
}

Korvane::Enumerator MatchingPool::WaitOpen() {
    while (!open) co_yield nullptr;
}

} // namespace KMatchThree::Core
