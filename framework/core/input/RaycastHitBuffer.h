#pragma once

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"

#include <memory>
#include <vector>

namespace Korvane::Jobs {

/// A pooled array of ray hits, so queries do not allocate each time.
template <class Hit> class RaycastHitBuffer : public std::enable_shared_from_this<RaycastHitBuffer<Hit>> {
public:
    explicit RaycastHitBuffer(std::size_t size) : array(size > 0 ? size : 1) {}

    /// A buffer of at least the size: the pooled one of the smallest such length (an exact length
    /// ends the search), or a new one; none for a size of 0 or less.
    static std::shared_ptr<RaycastHitBuffer> Get(int size) {
        if (size <= 0) return nullptr;
        const auto wanted = static_cast<std::size_t>(size);
        auto& pool = Pool();
        auto best = pool.end();
        for (auto at = pool.begin(); at != pool.end(); ++at) {
            const std::size_t length = (*at)->array.size();
            if (length < wanted) continue;
            if (best == pool.end() || length < (*best)->array.size()) best = at;
            if (length == wanted) break;
        }
        if (best == pool.end()) return std::make_shared<RaycastHitBuffer>(wanted);
        auto buffer = *best;
        pool.erase(best);
        return buffer;
    }
    /// Puts the buffer back into the pool.
    void Dispose() { Pool().push_back(this->shared_from_this()); }
    /// The pooled buffers (for tests).
    static std::vector<std::shared_ptr<RaycastHitBuffer>>& Pool() {
        static std::vector<std::shared_ptr<RaycastHitBuffer>> pool;
        return pool;
    }

    std::vector<Hit> array;
};

/// Pooled 2D ray hits.
using Raycast2DHitBuffer = RaycastHitBuffer<Engine::RaycastHit2D>;
/// Pooled 3D ray hits.
using Raycast3DHitBuffer = RaycastHitBuffer<Engine::RaycastHit>;

} // namespace Korvane::Jobs
