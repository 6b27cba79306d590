#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/screens/parts/PartPaths.h"
#include "game/screens/views/LobbyPassViews.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Korvane::Store {
class StorePackItem;
}

class BoxRewardItem;

/// The notice that a season is over (popup "PassOverPopup"): it shows the rewards reached but not claimed and grants
/// them together through the chest reward popup; the new season's pass starts with that grant.
class PassOverPopup : public Korvane::PopupPages::PopupPage, public KMatchThree::Core::IPassOverPopup {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "PassOverPopup";
    /// The reward index and ID of the grant in the reward log.
    static constexpr std::int32_t remainRewardIndex = 5;
    static constexpr const char* remainRewardID = "remain_pass_reward";
    /// The pause after the grant's flight before the popup closes.
    static constexpr float settleDelay = 0.5f;

    /// One slot per tallied item, in the tallies' order.
    std::vector<std::shared_ptr<BoxRewardItem>> rewardItems;
    /// Blocks input while the grant runs.
    std::shared_ptr<Engine::GameObject> uiBlcoker;
    /// The items to grant.
    std::vector<std::shared_ptr<Korvane::Store::StorePackItem>> itemList;

    PassOverPopup();

    /// The popup registered as "PassOverPopup", when it is one.
    static std::shared_ptr<PassOverPopup> Find();

    void OpenPopup(const std::array<std::int32_t, 7>& remain) override;
    bool IsOpen() const override { return IsShown(); }
    /// The claim button: grants the items and starts the new pass.
    void OnClickClaim();
    /// Whether a claim runs.
    bool IsClaiming() const { return claiming; }

    /// Reads the parts' paths: "rewardItems" (the object whose children hold the slots), "uiBlcoker" and the
    /// button "btnClaim".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    Korvane::Enumerator ClaimRoutine();

    bool claiming = false;
    bool partsFound = false;
    KMatchThree::Screens::PartPaths parts;
};
