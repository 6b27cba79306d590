/*
 * Keeps the store's part of the save: access keys grouped in keychains, item counts, and daily
 * allowances. Access is granted as long as some chain holds the key, so one key may come from
 * several chains. Advert dates and the dates of the daily counters share one map, told apart by
 * id. Changing a chain, count or allowance marks the module dirty, while loading fills the
 * containers directly and raises no access event.
 */
#include "game/meta/store/StoreData.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/meta/clock/MetaClock.h"

#include <algorithm>
#include <limits>

namespace Korvane::Store {
namespace {

using KMatchThree::Meta::MetaClock;

bool Holds(const StoreData::Keychain& chain, std::string_view key) {
    return std::find(chain.keys.begin(), chain.keys.end(), key) != chain.keys.end();
}

} // namespace

void StoreData::Keychain::Serialize(Serialization::Writer& writer) const {
    writer.Write("ID", ID);
    writer.Write("keys", keys);
}

void StoreData::Keychain::Deserialize(const Serialization::Reader& reader) {
    reader.Read("ID", ID);
    // The loop below appends, so keys from before the load are dropped first.
    keys.clear();
    for (const auto& key : reader.ReadCollection<std::string>("keys")) keys.push_back(key);
}

Event<std::string>& StoreData::onAddAccess() {
    static Event<std::string> event;
    return event;
}

// Chains are read without a null test, so the list must hold no null; AddKeychain and Deserialize
// append only real chains.
bool StoreData::HasAccess(std::string_view accessKey) const {
    return std::any_of(keychains.begin(), keychains.end(),
                       [&](const std::shared_ptr<Keychain>& chain) { return Holds(*chain, accessKey); });
}

bool StoreData::HasKeychain(std::string_view id) const {
    return std::any_of(keychains.begin(), keychains.end(),
                       [&](const std::shared_ptr<Keychain>& chain) { return chain->ID == id; });
}

bool StoreData::RemoveChains(std::string_view id) {
    const auto removed =
        std::erase_if(keychains, [&](const std::shared_ptr<Keychain>& chain) { return chain->ID == id; });
    // Removing an id that no chain has leaves the save unmarked.
    if (removed > 0) SetDirty();
    return removed > 0;
}

// Replaces the whole chain of that id instead of merging: {a, b} followed by {c} leaves {c}. An
// empty key list therefore just removes the chain, and no chain without keys is stored.
void StoreData::AddKeychain(std::string_view id, const std::vector<std::string>& keys) {
    if (id.empty()) return;
    RemoveChains(id);
    if (keys.empty()) return;
    auto chain = std::make_shared<Keychain>();
    chain->ID = std::string(id);
    chain->keys = keys;
    keychains.push_back(chain);
    // The event comes after the chain is in the list, so a listener asking HasAccess for the key
    // gets true. The local pointer keeps the keys alive during the loop even if a listener removes
    // the chain.
    for (const auto& key : chain->keys) onAddAccess().Invoke(key);
    SetDirty();
}

void StoreData::RemoveKeychain(std::string_view id) { RemoveChains(id); }

// Takes the key out of every chain that has it. For key x, a chain {x, y} is rebuilt as {y}, and a
// chain {x} disappears.
void StoreData::RemoveAccess(std::string_view accessKey) {
    // A rebuilt chain moves to the end of the list: walking a snapshot examines every chain once.
    const auto snapshot = keychains;
    for (const auto& chain : snapshot) {
        if (!Holds(*chain, accessKey)) continue;
        std::vector<std::string> kept;
        for (const auto& key : chain->keys)
            if (key != accessKey) kept.push_back(key);
        // The id is passed as a view into the old chain, which AddKeychain removes from the list;
        // the snapshot still owns that chain, so the view stays valid. The kept keys are announced
        // through onAddAccess again.
        AddKeychain(chain->ID, kept);
    }
}

// A key held by several chains is listed once, at its first place in chain order.
std::vector<std::string> StoreData::GetAllAccessKeys() const {
    std::vector<std::string> all;
    for (const auto& chain : keychains)
        for (const auto& key : chain->keys)
            if (std::find(all.begin(), all.end(), key) == all.end()) all.push_back(key);
    return all;
}

void StoreData::Clear() { keychains.clear(); }

std::int32_t StoreData::GetCount(std::string_view itemId) const {
    if (itemId.empty()) return 0;
    const auto found = inventory.find(itemId);
    return found == inventory.end() ? 0 : std::max(found->second, 0);
}

// A negative count takes items away: 5 held and -8 added give -3, which is raised to 0. The
// shortfall is not reported.
void StoreData::AddItem(std::string_view itemId, std::int32_t count) {
    if (count == 0 || itemId.empty()) return;
    // Widened so that a count near the integer's limit neither wraps nor goes below 0.
    const std::int64_t sum = std::int64_t{GetCount(itemId)} + count;
    const auto next =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    // Zero is stored as no entry, which GetCount reads as 0 and which matches the entries
    // Deserialize accepts.
    if (next == 0)
        inventory.erase(std::string(itemId));
    else
        inventory.insert_or_assign(std::string(itemId), next);
    SetDirty();
}

DateTime StoreData::GetNextAdsDate(std::string_view id) const {
    const auto found = canAdsDate.find(id);
    // An id without a date counts as due today, so an advert never watched is allowed at once.
    return found == canAdsDate.end() ? MetaClock::Today() : found->second;
}

bool StoreData::CanTodayAds(std::string_view id) const { return MetaClock::Now().ticks >= GetNextAdsDate(id).ticks; }

void StoreData::SetAdsDate(std::string_view id) {
    if (id.empty()) return;
    // The date is counted from today, not from the moment of the view, so the wait ends with the
    // change of day and not 24 hours later.
    canAdsDate.insert_or_assign(std::string(id), MetaClock::AddDays(MetaClock::Today(), 1));
    SetDirty();
}

// Resets the counter on the first question of a new day, then tells whether it is below the limit.
// With no date stored on day 5, the date counts as day 5: the counter becomes 0 and the date day
// 6. Further calls on day 5 keep the counter; on day 6 it resets again. Asking can therefore
// change the save, and counter must refer to the stored member.
bool StoreData::CanToday(std::string_view resetId, std::int32_t& counter, std::int32_t limit) {
    const DateTime today = MetaClock::Today();
    if (GetNextAdsDate(resetId).ticks <= today.ticks) {
        counter = 0;
        canAdsDate.insert_or_assign(std::string(resetId), MetaClock::AddDays(today, 1));
        SetDirty();
    }
    return counter < limit;
}

bool StoreData::CanTodayContinueAds() { return CanToday(freeContinueDateId, freeContinuCount, MAX_FreeContinue); }

// Counts one use without testing the limit. CanTodayContinueAds has to be asked first: on a new
// day its reset would otherwise wipe out a use counted before it. The other two counters work the
// same way.
void StoreData::SetFreeContinue() {
    ++freeContinuCount;
    SetDirty();
}

bool StoreData::CanTodayDailyFree() { return CanToday(dailyFreeDateId, dailyFreeCount, MAX_DailyFree); }

void StoreData::SetDailyFree() {
    ++dailyFreeCount;
    SetDirty();
}

bool StoreData::CanTodayBannerRewardView() {
    return CanToday(bannerRewardViewDateId, bannerRewardViewCount, MAX_BannerRewardView);
}

void StoreData::SetBannerRewardView() {
    ++bannerRewardViewCount;
    SetDirty();
}

void StoreData::Serialize(Serialization::Writer& writer) const {
    writer.Write("keychains", keychains);
    writer.Write("inventory", inventory);
    writer.Write("canAdsDate", canAdsDate);
    writer.Write("fcCount", freeContinuCount);
    writer.Write("dfCount", dailyFreeCount);
    writer.Write("brvCount", bannerRewardViewCount);
}

// Brings loaded data back to the rules the other methods keep: chains need an id and keys, and
// counts must be positive. When two chains share an id, the first one wins.
void StoreData::Deserialize(const Serialization::Reader& reader) {
    keychains.clear();
    for (const auto& chain : reader.ReadCollection<std::shared_ptr<Keychain>>("keychains"))
        if (chain && !chain->ID.empty() && !chain->keys.empty() && !HasKeychain(chain->ID)) keychains.push_back(chain);
    inventory.clear();
    for (const auto& [itemId, count] : reader.ReadDictionary<std::int32_t>("inventory"))
        if (itemId && !itemId->empty() && count > 0) inventory.insert_or_assign(*itemId, count);
    canAdsDate.clear();
    for (const auto& [id, date] : reader.ReadDictionary<DateTime>("canAdsDate"))
        if (id) canAdsDate.insert_or_assign(*id, date);
    reader.Read("fcCount", freeContinuCount);
    reader.Read("dfCount", dailyFreeCount);
    reader.Read("brvCount", bannerRewardViewCount);
}

} // namespace Korvane::Store
