#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Korvane {

/// A multicast event. Handlers are added and removed by token; an invocation runs over the handler
/// list as it was when the invocation began, so handlers may add or remove handlers while it runs.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    /// Adds a handler at the end of the list and returns its removal token.
    Token Add(Handler handler) {
        const Token token = nextToken++;
        Writable().push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    /// Removes the handler of that token; an unknown token does nothing.
    void Remove(Token token) {
        if (!handlers) return;
        const auto matches = [token](const Entry& entry) { return entry.token == token; };
        if (std::none_of(handlers->begin(), handlers->end(), matches)) return;
        std::erase_if(Writable(), matches);
    }

    /// Calls every handler that was in the list when the invocation began, in order.
    /// An exception leaves the invocation; callers that isolate foreign code use InvokeIsolated.
    void Invoke(Args... args) const {
        // Held, not copied: a change made meanwhile goes to a fresh list and leaves this one as it is.
        const std::shared_ptr<const List> running = handlers;
        if (!running) return;
        for (const Entry& entry : *running) (*entry.handler)(args...);
    }

    /// Like Invoke, but each handler's exception goes to the given sink and the next handler runs.
    template <class ErrorSink> void InvokeIsolated(ErrorSink&& onError, Args... args) const {
        const std::shared_ptr<const List> running = handlers;
        if (!running) return;
        for (const Entry& entry : *running) {
            try {
                (*entry.handler)(args...);
            } catch (...) {
                onError(std::current_exception());
            }
        }
    }

    /// Drops every handler.
    void Clear() { handlers.reset(); }
    /// Number of handlers.
    std::size_t Count() const { return handlers ? handlers->size() : 0; }
    /// True when no handler is attached.
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    // Events are raised far more often than their handlers change, and most invocations change
    // nothing: the list is copied only when it changes while an invocation (or a copy of the event)
    // still reads it.
    List& Writable() {
        if (!handlers)
            handlers = std::make_shared<List>();
        else if (handlers.use_count() > 1)
            handlers = std::make_shared<List>(*handlers);
        return *handlers;
    }

    std::shared_ptr<List> handlers;
    Token nextToken = 1;
};

} // namespace Korvane
