/*
 * Turns stars into tiers and tracks which reached tiers were claimed. InitPass loads the packs and
 * derives the star cost of each tier; StartNewPass compares month ids, wipes progress and claims,
 * and opens a pass; GetPassStar then spends stars against the costs. The reward queries compare
 * the claim lists with the level, and UpdatePopupValue copies the progress into the shown values.
 * InitPass has to run before stars are added, because until then GetNeedCount gives 1 for every
 * tier. Packs, costs and icon boosters are not serialized, so a new object reads them from the
 * catalogue again.
 */
#include "game/meta/pass/PassData.h"

#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/gameplay/boosters/Booster.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/StoreData.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace Korvane::Store {
namespace {

using KMatchThree::Meta::MetaClock;
using KMatchThree::Meta::PlayerData;

constexpr std::int64_t ticksToUnixEpoch = 621'355'968'000'000'000;
// A tick is 100 nanoseconds, so a day has 864,000,000,000 of them.
constexpr std::int64_t ticksPerDay = 86'400LL * 10'000'000;

// No time zone is applied: a local value gives the local date, a universal one the universal date.
std::chrono::year_month_day CivilDate(DateTime value) {
    const std::int64_t since = value.ticks - ticksToUnixEpoch;
    std::int64_t days = since / ticksPerDay;
    // Integer division truncates towards zero, so times before 1970 need a correction: one tick
    // before the epoch gives day 0 with remainder -1, which becomes day -1, 31 December 1969.
    if (since % ticksPerDay < 0) --days;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

} // namespace

// Returned by reference so that a caller installs its hook by assignment; the program has one
// slot, and a new hook replaces the old one.
std::function<void()>& PassData::onPassRestarted() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& PassData::onPassPagesInit() {
    static std::function<void()> hook;
    return hook;
}

// IsInit guards only the catalogue reading. The star reset and the hook run on every call, so a
// call after StartNewPass drops a gifted star from getStartCount.
void PassData::InitPass() {
    if (!IsInit) {
        IsInit = true;
        std::int32_t previous = 0;
        for (std::int32_t n = 1; n <= PASS_COUNT; ++n) {
            const auto suffix = std::to_string(n);
            auto free = StoreItem::storage().GetItemByID<StorePack>("pass_free_" + suffix);
            freePacks[n - 1] = free;
            passPacks[n - 1] = StoreItem::storage().GetItemByID<StorePack>("pass_active_" + suffix);
            // currencyCount is taken as the running total of stars up to this tier, so totals 5,
            // 12, 20 give costs 5, 7, 8. A missing pack, or one of another class, repeats the
            // previous total and costs 1.
            const auto priced = std::dynamic_pointer_cast<StorePackCurrency>(free);
            const std::int32_t cumulative = priced ? priced->currencyCount : previous;
            // A tier of no stars would be reached by nothing and would stall the gauge; it takes at least one.
            needStarCount[n - 1] = std::max(cumulative - previous, 1);
            // Keeps the highest total so far: totals 10, 8, 15 give costs 10, 1, 5, where falling
            // back to 8 would charge the third tier 7.
            previous = std::max(cumulative, previous);
        }
        boosterList.clear();
        for (const auto& item : KMatchThree::Core::LevelContent::storage().items())
            if (const auto booster = std::dynamic_pointer_cast<KMatchThree::Core::Booster>(item))
                if (auto copy = Serialization::ISerializableExtensions::Clone(booster)) boosterList.push_back(copy);
    }
    getStartCount = 0;
    if (const auto& hook = onPassPagesInit()) hook();
}

std::shared_ptr<Engine::Sprite> PassData::GetItemIcon(std::string_view itemID) const {
    if (itemID.empty()) return nullptr;
    // The game draws its coin as "ui/coin".
    if (itemID == "Coin") return Engine::UI::SpriteSheet::FindSprite("ui/coin");
    for (const auto& booster : boosterList)
        if (booster && booster->ID() == itemID && !booster->iconName.empty())
            return Engine::UI::SpriteSheet::FindSprite(booster->iconName);
    return nullptr;
}

// Claims and progress are wiped on every call. When no pass starts, currentPassID also drops to 0,
// so none runs afterwards.
void PassData::StartNewPass(bool bGetOneStar) {
    const std::int32_t today = GetNowID();
    // With lastPassID 202412, January 2025 (202501) starts a pass; a second call in the same
    // month, or a clock set back, does not.
    const bool starts = lastPassID < today;
    getFreeList.clear();
    getActiveList.clear();
    activatedPass = false;
    // The premium key is a purchase: it is only spent on a pass that really starts.
    if (starts) {
        const auto store = PlayerData::store();
        if (store->HasAccess(premiumKey)) {
            store->RemoveAccess(premiumKey);
            activatedPass = true;
        }
    }
    level = star = level_popup = star_popup = 0;
    if (starts) {
        currentPassID = today;
        lastPassID = today;
        // Cleared before the gift below, so the gifted star still counts as waiting for the lobby.
        getStartCount = 0;
        // Read before the increment, so the gift goes only with the first pass this save ever
        // starts.
        const bool firstSeason = pass_seasons == 0;
        ++pass_seasons;
        if (firstSeason && bGetOneStar) GetPassStar(1);
        passEndDate = GetNextMonth();
        restarted = true;
    } else {
        currentPassID = 0;
    }
    SetDirty();
    // Runs after the new state is complete, so whatever the hook refreshes reads the new values.
    if (restarted)
        if (const auto& hook = onPassRestarted()) hook();
}

void PassData::ActivatePass() {
    // Without a running pass the key would be spent on nothing.
    if (!IsPlayingPass() || IsEndPass()) return;
    activatedPass = true;
    PlayerData::store()->RemoveAccess(premiumKey);
    SetDirty();
}

// Goes star by star because one call can cross several tiers. With costs 2 and 3, four stars from
// zero finish the first tier and leave star at 2.
void PassData::GetPassStar(std::int32_t count) {
    if (level < PASS_COUNT && count > 0) {
        for (std::int32_t i = 0; i < count; ++i) {
            ++star;
            ++getStartCount;
            if (star < GetNeedCount(level)) continue;
            ++level;
            // Leaves before star is reset, so after the last tier star stays at that tier's full
            // cost; the remaining stars are dropped.
            if (level >= PASS_COUNT) break;
            star = 0;
        }
    }
    SetDirty();
}

bool PassData::IsEndPass() const { return IsPlayingPass() && currentPassID < GetNowID(); }

std::int32_t PassData::GetNeedCount(std::int32_t index) const {
    // level is 30 once every tier is reached, one past the array; the clamp then gives the last
    // tier's cost.
    const std::int32_t capped = std::clamp(index, 0, PASS_COUNT - 1);
    return std::max(needStarCount[static_cast<std::size_t>(capped)], 1);
}

// March 2024 becomes 202403. The month never reaches 100, so comparing two ids compares their
// months in time.
std::int32_t PassData::IdOf(DateTime local) {
    const auto date = CivilDate(local);
    return static_cast<std::int32_t>(date.year()) * 100 + static_cast<std::int32_t>(unsigned(date.month()));
}

DateTime PassData::FirstOfNextMonth(DateTime local) {
    const auto date = CivilDate(local);
    // The day is left out of the month arithmetic, so 31 January leads to 1 February, and December
    // rolls over into January of the next year.
    const std::chrono::year_month next = std::chrono::year_month{date.year(), date.month()} + std::chrono::months{1};
    const std::chrono::sys_days first{next / std::chrono::day{1}};
    return {ticksToUnixEpoch + first.time_since_epoch().count() * ticksPerDay, DateTimeKind::Local};
}

std::int32_t PassData::GetNowID() { return IdOf(MetaClock::Now()); }

DateTime PassData::GetNextMonth() { return FirstOfNextMonth(MetaClock::Now()); }

std::int32_t PassData::GetNextID() { return IdOf(GetNextMonth()); }

bool PassData::IsGotReward(bool bFree, std::int32_t index) const {
    return Contains(bFree ? getFreeList : getActiveList, index);
}

// Duplicates are not filtered here, so the caller checks IsGotReward first; each entry counts in
// the remaining-reward checks.
void PassData::AddGetReward(bool bFree, std::int32_t index) {
    (bFree ? getFreeList : getActiveList).push_back(index);
    SetDirty();
}

// Compares counts, not indexes, which holds while each reached tier is listed at most once: level
// 3 with claims 0 and 2 leaves one.
bool PassData::RemainFreeReward() const { return static_cast<std::int32_t>(getFreeList.size()) < level; }

bool PassData::ReaminActiveReward() const {
    return activatedPass && static_cast<std::int32_t>(getActiveList.size()) < level;
}

bool PassData::IsExistRemainReward() const { return IsPlayingPass() && (RemainFreeReward() || ReaminActiveReward()); }

std::shared_ptr<StorePack> PassData::GetRewardPack(bool bFree, std::int32_t index) const {
    if (index < 0 || index >= PASS_COUNT) return nullptr;
    return (bFree ? freePacks : passPacks)[static_cast<std::size_t>(index)];
}

std::array<std::int32_t, 7> PassData::GetRemainRewardList() const {
    std::array<std::int32_t, 7> tallies{};
    const auto tally = [&](const std::shared_ptr<StorePack>& pack) {
        if (!pack) return;
        for (const auto& item : pack->items) {
            const auto* counted = dynamic_cast<const StorePackItemCount*>(item.get());
            // Items without a count, and ids outside itemIDs, add nothing to the tallies.
            if (!counted) continue;
            const auto found = std::find(itemIDs.begin(), itemIDs.end(), counted->itemID);
            if (found != itemIDs.end()) tallies[static_cast<std::size_t>(found - itemIDs.begin())] += counted->count;
        }
    };
    // Level 3 means indexes 0 to 2 are reached. Premium packs are added only while the track is
    // active.
    for (std::int32_t index = 0; index < std::min(level, PASS_COUNT); ++index) {
        if (!IsGotReward(true, index)) tally(GetRewardPack(true, index));
        if (activatedPass && !IsGotReward(false, index)) tally(GetRewardPack(false, index));
    }
    return tallies;
}

void PassData::UpdatePopupValue() {
    level_popup = level;
    star_popup = star;
    restarted = false;
    SetDirty();
}

// Indexes start at 0, so boxes sit at 4, 9, 14 and so on. Premium boxes grow along the ladder:
// index 9 gives 9 / 5 + 1 = 2, index 29 gives 6.
std::int32_t PassData::GetBoxNumber(bool bFree, std::int32_t index) {
    if (index < 0 || index % 5 != 4) return 0;
    return bFree ? 1 : index / 5 + 1;
}

// Some keys differ from their fields ("level_p", "star_p", "seasons"). Deserialize reads the same
// names, so a key has to change in both places, and saves already written still hold the old one.
void PassData::Serialize(Serialization::Writer& writer) const {
    writer.Write("currentPassID", currentPassID);
    writer.Write("lastPassID", lastPassID);
    writer.Write("activatedPass", activatedPass);
    writer.Write("getFreeList", getFreeList);
    writer.Write("getActiveList", getActiveList);
    writer.Write("level", level);
    writer.Write("star", star);
    writer.Write("level_p", level_popup);
    writer.Write("star_p", star_popup);
    writer.Write("restarted", restarted);
    writer.Write("seasons", pass_seasons);
    writer.Write("passEndDate", passEndDate);
}

void PassData::Deserialize(const Serialization::Reader& reader) {
    reader.Read("currentPassID", currentPassID);
    reader.Read("lastPassID", lastPassID);
    reader.Read("activatedPass", activatedPass);
    for (const auto index : reader.ReadCollection<std::int32_t>("getFreeList")) getFreeList.push_back(index);
    for (const auto index : reader.ReadCollection<std::int32_t>("getActiveList")) getActiveList.push_back(index);
    reader.Read("level", level);
    reader.Read("star", star);
    reader.Read("level_p", level_popup);
    reader.Read("star_p", star_popup);
    reader.Read("restarted", restarted);
    reader.Read("seasons", pass_seasons);
    reader.Read("passEndDate", passEndDate);
}

} // namespace Korvane::Store
