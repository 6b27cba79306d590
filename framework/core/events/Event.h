#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Korvane {

/// A multicast event. Handlers are added and removed by token; an invocation runs over a snapshot
/// of the handler list, so handlers may add or remove handlers while it runs.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    /// Adds a handler at the end of the list and returns its removal token.
    Token Add(Handler handler) {
        const Token token = nextToken++;
        handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    /// Removes the handler of that token; an unknown token does nothing.
    void Remove(Token token) {
        std::erase_if(handlers, [token](const Entry& entry) { return entry.token == token; });
    }

    /// Calls every handler that was in the list when the invocation began, in order.
    /// An exception leaves the invocation; callers that isolate foreign code use InvokeIsolated.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers;
        for (const Entry& entry : snapshot) (*entry.handler)(args...);
    }

    /// Like Invoke, but each handler's exception goes to the given sink and the next handler runs.
    template <class ErrorSink> void InvokeIsolated(ErrorSink&& onError, Args... args) const {
        const std::vector<Entry> snapshot = handlers;
        for (const Entry& entry : snapshot) {
            try {
                (*entry.handler)(args...);
            } catch (...) {
                onError(std::current_exception());
            }
        }
    }

    /// Drops every handler.
    void Clear() { handlers.clear(); }
    /// Number of handlers.
    std::size_t Count() const { return handlers.size(); }
    /// True when no handler is attached.
    bool Empty() const { return handlers.empty(); }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> handlers;
    Token nextToken = 1;
};

} // namespace Korvane
