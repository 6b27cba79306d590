#pragma once

#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/text/DateTime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
} // namespace Engine

namespace KMatchThree::Core {
class Booster;
} // namespace KMatchThree::Core

namespace Korvane::Store {

class StorePack;

/// The save module of the season pass: a monthly ladder of tiers filled by stars won in levels, with a free reward
/// per tier and a premium one while the premium track is active, and the claims of both.
class PassData final : public Serialization::GameData::Module {
public:
    /// Tiers of one pass.
    static constexpr std::int32_t PASS_COUNT = 30;
    /// The pass opens once the player's last level reaches this one.
    static constexpr std::int32_t OPEN_LEVEL = 10;
    /// The access key that switches the premium track on.
    static constexpr std::string_view premiumKey = "ZirelPass";
    /// The item ids the unclaimed rewards are tallied over, in tally order.
    static constexpr std::array<std::string_view, 7> itemIDs = {"Coin",
                                                                "Ingame_HammerBooster",
                                                                "Ingame_PlusBooster",
                                                                "Ingame_SuffleBooster",
                                                                "Pre_RocketBooster",
                                                                "Pre_BombBooster",
                                                                "Pre_RainbowBooster"};

    /// The running pass (year × 100 + month of its start); 0 or less when none runs.
    std::int32_t currentPassID = 0;
    /// The last pass started.
    std::int32_t lastPassID = 0;
    /// The premium track is active for this pass.
    bool activatedPass = false;
    /// Tier indexes whose free reward was claimed.
    std::vector<std::int32_t> getFreeList;
    /// Tier indexes whose premium reward was claimed.
    std::vector<std::int32_t> getActiveList;
    /// Tiers reached, 0 to 30.
    std::int32_t level = 0;
    /// Stars towards the next tier.
    std::int32_t star = 0;
    /// The tiers as the pass page last showed them.
    std::int32_t level_popup = 0;
    /// The stars as the pass page last showed them.
    std::int32_t star_popup = 0;
    /// A pass started that the pass page has not shown yet.
    bool restarted = false;
    /// Passes started so far.
    std::int32_t pass_seasons = 0;
    /// Local 00:00 of the first day of the month after the pass's month.
    DateTime passEndDate{0, DateTimeKind::Local};

    /// Stars added since the lobby last flew them to the gauge.
    std::int32_t getStartCount = 0;
    /// Tier n's free pack ("pass_free_n"); none when the catalogue lacks it.
    std::array<std::shared_ptr<StorePack>, PASS_COUNT> freePacks{};
    /// Tier n's premium pack ("pass_active_n").
    std::array<std::shared_ptr<StorePack>, PASS_COUNT> passPacks{};
    /// Stars each tier takes, at least 1.
    std::array<std::int32_t, PASS_COUNT> needStarCount{};
    /// Copies of the catalogue's boosters, for their icons; read with the packs.
    std::vector<std::shared_ptr<KMatchThree::Core::Booster>> boosterList;
    /// Whether the packs and thresholds were read from the catalogue.
    bool IsInit = false;

    /// Run when a pass starts (the pass pages re-initialise, the pass page is shown); none does nothing.
    static std::function<void()>& onPassRestarted();
    /// Run at every InitPass (the pass pages re-initialise); none does nothing.
    static std::function<void()>& onPassPagesInit();

    /// Reads the tier packs and thresholds the first time; clears the stars waiting for the lobby.
    void InitPass();
    /// Starts the pass of the current month when none of this month or later was started.
    void StartNewPass(bool bGetOneStar);
    /// Switches the premium track on for a running pass of this month, taking the premium key.
    void ActivatePass();
    /// Adds stars towards the tiers.
    void GetPassStar(std::int32_t count);

    /// A pass runs.
    bool IsPlayingPass() const { return currentPassID > 0; }
    /// A pass runs with its premium track.
    bool IsActivatedPass() const { return IsPlayingPass() && activatedPass; }
    /// The recorded pass belongs to an earlier month.
    bool IsEndPass() const;
    /// Tiers reached; 0 without a pass.
    std::int32_t GetLevel() const { return IsPlayingPass() ? level : 0; }
    /// Stars towards the next tier; 0 without a pass.
    std::int32_t GetStar() const { return IsPlayingPass() ? star : 0; }
    /// Tiers as last shown; 0 without a pass.
    std::int32_t GetLevelPopup() const { return IsPlayingPass() ? level_popup : 0; }
    /// Stars as last shown; 0 without a pass.
    std::int32_t GetStarPopup() const { return IsPlayingPass() ? star_popup : 0; }
    /// The level that opens the pass.
    std::int32_t GetOpenLevel() const { return OPEN_LEVEL; }
    /// Tiers of a pass.
    std::int32_t GetPassCount() const { return PASS_COUNT; }
    /// The stars of a tier index (capped at the last tier).
    std::int32_t GetNeedCount(std::int32_t index) const;
    /// The id of today's local date (year × 100 + month).
    static std::int32_t GetNowID();
    /// Local 00:00 of the first day of next month.
    static DateTime GetNextMonth();
    /// The id of next month.
    static std::int32_t GetNextID();
    /// The id of a local date.
    static std::int32_t IdOf(DateTime local);
    /// Local 00:00 of the first day of the month after that of a local date.
    static DateTime FirstOfNextMonth(DateTime local);
    /// Passes started so far.
    std::int32_t GetSeasonNumber() const { return pass_seasons; }
    /// When the running pass ends.
    DateTime GetEndDate() const { return passEndDate; }
    /// The last pass started.
    std::int32_t GetLastID() const { return lastPassID; }
    /// A started pass waits to be shown.
    bool IsRestarted() const { return restarted; }
    /// The clock was set back before the last pass's month.
    bool IsLastBiggerNow() const { return GetNowID() < lastPassID; }

    /// Whether the tier's free or premium reward was claimed.
    bool IsGotReward(bool bFree, std::int32_t index) const;
    /// Records a claim.
    void AddGetReward(bool bFree, std::int32_t index);
    /// Fewer free claims than tiers reached.
    bool RemainFreeReward() const;
    /// The premium track is active with fewer premium claims than tiers reached.
    bool ReaminActiveReward() const;
    /// A pass runs with a reward left to claim.
    bool IsExistRemainReward() const;
    /// The tier's free or premium pack; none outside the tiers or when the catalogue lacks it.
    std::shared_ptr<StorePack> GetRewardPack(bool bFree, std::int32_t index) const;
    /// The picture of a reward item: "ico_coin" for coins, else the icon of the booster of that ID;
    /// none for an empty ID, an unknown booster or a missing sprite.
    std::shared_ptr<Engine::Sprite> GetItemIcon(std::string_view itemID) const;
    /// The counts of every unclaimed reward of the reached tiers, per item id of itemIDs.
    std::array<std::int32_t, 7> GetRemainRewardList() const;
    /// Records what the pass page has shown.
    void UpdatePopupValue();
    /// The chest size of a fifth tier; 0 for the other tiers.
    static std::int32_t GetBoxNumber(bool bFree, std::int32_t index);

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Store
