#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::UI {

/// The page manager's busy token: while any token lives, the UI counts as animating. Disposing it
/// (or dropping the last holder) releases it, so a holder that dies mid-animation never keeps the
/// UI busy.
class ActiveAnimation {
public:
    /// A token that joins the list at once.
    explicit ActiveAnimation(std::shared_ptr<std::vector<std::uint64_t>> list);
    ~ActiveAnimation();
    ActiveAnimation(const ActiveAnimation&) = delete;
    ActiveAnimation& operator=(const ActiveAnimation&) = delete;

    /// Leaves the list; a second call does nothing.
    void Dispose();
    /// Whether the token still counts.
    bool active() const { return !disposed; }

private:
    std::weak_ptr<std::vector<std::uint64_t>> list;
    std::uint64_t id;
    bool disposed = false;
};

} // namespace Korvane::UI
