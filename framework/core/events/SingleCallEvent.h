#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Korvane {

/// An event whose handlers each run once: an invocation takes them off the queue one by one.
template <class... Args> class SingleCallEvent {
    static_assert(sizeof...(Args) <= 4, "a single-call event takes at most four arguments");

public:
    using Handler = std::function<void(Args...)>;

    /// Queues a handler.
    SingleCallEvent& operator+=(Handler handler) {
        if (handler) queue.push_back(std::move(handler));
        return *this;
    }
    /// Queues a handler and returns the same event.
    friend SingleCallEvent& operator+(SingleCallEvent& event, Handler handler) { return event += std::move(handler); }
    /// Queues a handler (the one-argument form).
    void Add(Handler handler) requires(sizeof...(Args) == 1) { *this += std::move(handler); }
    /// Calls and drops every queued handler in order, also those queued meanwhile. An exception leaves
    /// the invocation; the handlers after the thrower stay queued.
    void Invoke(Args... args) {
        while (next < queue.size()) {
            Handler handler = std::move(queue[next]);
            ++next;
            handler(args...);
        }
        queue.clear();
        next = 0;
    }
    /// Number of queued handlers.
    std::size_t Count() const { return queue.size() - next; }

private:
    // A vector read from the front rather than a deque: every space item carries one of these, and
    // an empty deque already allocates its blocks.
    std::vector<Handler> queue;
    std::size_t next = 0;
};

} // namespace Korvane
