#pragma once

#include "framework/core/events/Event.h"
#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/text/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Store {

/// The save module of the player's access keys, grouped in key chains (one per redeemed pack), its own item counts and
/// the daily allowances of advert-funded and free rewards.
class StoreData final : public Serialization::GameData::Module {
public:
    /// The access keys one pack granted.
    class Keychain final : public Serialization::ISerializable {
    public:
        /// The ID of the pack that granted the keys.
        std::string ID;
        /// The keys; never empty in a held chain.
        std::vector<std::string> keys;

        void Serialize(Serialization::Writer& writer) const override;
        void Deserialize(const Serialization::Reader& reader) override;
    };

    /// Daily rewarded views of the level-clear banner.
    static constexpr std::int32_t MAX_BannerRewardView = 5;
    /// Daily continues bought with a rewarded advert.
    static constexpr std::int32_t MAX_FreeContinue = 5;
    /// Daily free gifts.
    static constexpr std::int32_t MAX_DailyFree = 3;
    /// The reserved date ID of the advert continues' reset.
    static constexpr std::string_view freeContinueDateId = "FreeContinue";
    /// The reserved date ID of the daily free gifts' reset.
    static constexpr std::string_view dailyFreeDateId = "DailyFree";
    /// The reserved date ID of the banner views' reset.
    static constexpr std::string_view bannerRewardViewDateId = "BannerRewardView";

    /// The chains in the order they were added; at most one per ID.
    std::vector<std::shared_ptr<Keychain>> keychains;
    /// Item id → count kept by the store data itself; entries are always above 0.
    std::map<std::string, std::int32_t, std::less<>> inventory;
    /// ID → local date-time: when an advert pack may be watched again, or when a daily counter is next reset.
    std::map<std::string, DateTime, std::less<>> canAdsDate;
    /// Continues bought with a rewarded advert since the last reset.
    std::int32_t freeContinuCount = 0;
    /// Daily free gifts taken since the last reset.
    std::int32_t dailyFreeCount = 0;
    /// Rewarded views of the level-clear banner since the last reset.
    std::int32_t bannerRewardViewCount = 0;

    /// Raised once for every key of a chain that is added.
    static Event<std::string>& onAddAccess();

    /// Whether any chain holds the key.
    bool HasAccess(std::string_view accessKey) const;
    /// Whether a chain of that ID exists.
    bool HasKeychain(std::string_view id) const;
    /// Replaces the chain of that ID by one holding the keys (no chain when there are none).
    void AddKeychain(std::string_view id, const std::vector<std::string>& keys);
    /// Removes every chain of that ID.
    void RemoveKeychain(std::string_view id);
    /// Takes the key out of every chain that holds it; a chain left without keys disappears.
    void RemoveAccess(std::string_view accessKey);
    /// The chains in list order.
    const std::vector<std::shared_ptr<Keychain>>& GetAllKeychains() const { return keychains; }
    /// Every key of every chain, each once, in chain order.
    std::vector<std::string> GetAllAccessKeys() const;
    /// Removes every chain; counts and dates stay.
    void Clear();

    /// The store data's own count of an item; 0 for an empty or absent id.
    std::int32_t GetCount(std::string_view itemId) const;
    /// Adds a count (negative to take away), never below 0; an entry that reaches 0 is removed.
    void AddItem(std::string_view itemId, std::int32_t count);

    /// The stored date of the ID, or today 00:00 (local) when none is stored.
    DateTime GetNextAdsDate(std::string_view id) const;
    /// Whether now is at or after the ID's next date.
    bool CanTodayAds(std::string_view id) const;
    /// Stores tomorrow 00:00 (local) for the ID.
    void SetAdsDate(std::string_view id);

    /// Whether another advert continue is allowed today (applies the day's reset first).
    bool CanTodayContinueAds();
    /// Advert continues taken since the last reset.
    std::int32_t GetFreeContinueCount() const { return freeContinuCount; }
    /// Counts one advert continue.
    void SetFreeContinue();
    /// Whether another daily free gift is allowed today (applies the day's reset first).
    bool CanTodayDailyFree();
    /// Daily free gifts taken since the last reset.
    std::int32_t GetDailyFreeCount() const { return dailyFreeCount; }
    /// Counts one daily free gift.
    void SetDailyFree();
    /// Whether another rewarded banner view is allowed today (applies the day's reset first).
    bool CanTodayBannerRewardView();
    /// Rewarded banner views since the last reset.
    std::int32_t GetBannerRewardViewCount() const { return bannerRewardViewCount; }
    /// Counts one rewarded banner view.
    void SetBannerRewardView();

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

private:
    bool CanToday(std::string_view resetId, std::int32_t& counter, std::int32_t limit);
    bool RemoveChains(std::string_view id);
};

} // namespace Korvane::Store
