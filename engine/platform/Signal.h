#pragma once

#include "engine/platform/Guarded.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A list of listeners of one engine notification (resize, focus, quit). Listeners are removed by
/// token; raising runs over a snapshot and isolates each listener's exception.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    /// Adds a listener and returns its removal token.
    Token Add(Listener listener) {
        const Token token = nextToken++;
        listeners.push_back({token, std::make_shared<Listener>(std::move(listener))});
        return token;
    }
    /// Removes a listener; an unknown token does nothing.
    void Remove(Token token) {
        std::erase_if(listeners, [token](const Entry& entry) { return entry.token == token; });
    }
    /// Calls every listener present when raising began.
    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = listeners;
        for (const Entry& entry : snapshot) Guarded([&] { (*entry.listener)(args...); });
    }
    /// Drops every listener.
    void Clear() { listeners.clear(); }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> listeners;
    Token nextToken = 1;
};

} // namespace Engine
