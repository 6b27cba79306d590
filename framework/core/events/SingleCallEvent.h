#pragma once

#include <deque>
#include <functional>
#include <utility>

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
        while (!queue.empty()) {
            Handler handler = std::move(queue.front());
            queue.pop_front();
            handler(args...);
        }
    }
    /// Number of queued handlers.
    std::size_t Count() const { return queue.size(); }

private:
    std::deque<Handler> queue;
};

} // namespace Korvane
