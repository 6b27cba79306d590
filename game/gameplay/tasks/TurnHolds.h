#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace Korvane::UI {
class ActiveAnimation;
} // namespace Korvane::UI

namespace KMatchThree::Core {

/// What a turn lets finish before it ends: work that still changes what the turn decides (a collected
/// piece on its way to the goal counter it counts on) holds the wait task until it is done. Unlike the
/// pages' busy tokens, a hold leaves the interface free, so buttons take presses meanwhile.
class TurnHolds {
public:
    /// The context's holds; made and stored as the context's argument when it has none.
    static std::shared_ptr<TurnHolds> Get(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);

    /// A new hold; the turn waits until it is disposed or its last handle is dropped.
    std::shared_ptr<Korvane::UI::ActiveAnimation> Hold();
    /// Whether any hold is out.
    bool IsHeld() const { return !holds->empty(); }
    /// Whether the context has holds and any of them is out; false without a context.
    static bool IsHeld(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);

private:
    std::shared_ptr<std::vector<std::uint64_t>> holds = std::make_shared<std::vector<std::uint64_t>>();
};

} // namespace KMatchThree::Core
