#pragma once

#include <functional>
#include <memory>

namespace Korvane::Store {

class StorePack;

/// The one way the shop hands a bought pack to the player. The chest reward installs a grant that
/// plays its opening and item flights before it redeems; without one the pack is redeemed at once.
class ShopGrant {
public:
    /// The grant with an animation, taking the pack and what to run once it is granted; none grants directly.
    using Animated = std::function<void(std::shared_ptr<StorePack> pack, std::function<void()> done)>;

    /// The installed animated grant.
    static Animated& animated();
    /// Grants the pack's keys and items, through the animated grant when one is installed; done runs after.
    static void Grant(const std::shared_ptr<StorePack>& pack, std::function<void()> done = {});
    /// The pack's key chain and every item without a refresh each, the player data marked, one UI refresh.
    static void RedeemDirectly(const StorePack& pack);
};

} // namespace Korvane::Store
