#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "game/screens/parts/PartPaths.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace Korvane {
class Button;
}

namespace Korvane::Store {
class StorePack;
}

class BoxRewardItem;
class OrvantaPassPage;

/// One reward of one track of a pass tier: a single item with its count, or on every fifth tier a box whose content
/// shows in a bubble. It is locked, claimable or claimed; a claim goes through the chest reward popup.
class PassIcon : public Korvane::Behaviour {
public:
    /// Locked (or the premium track is off), claimable, claimed.
    enum Status : std::int32_t { Locked = 0, Claimable = 1, Claimed = 2 };
    /// The reward index of a free and of a premium tier's claim in the reward log.
    static constexpr std::int32_t freeRewardIndex = 3;
    static constexpr std::int32_t premiumRewardIndex = 4;

    std::shared_ptr<Engine::GameObject> goItemOne;
    std::shared_ptr<Engine::UI::Image> imgIcon;
    std::shared_ptr<Engine::UI::Label> labelRewardCount;
    std::shared_ptr<Engine::GameObject> goItemMulti;
    /// The box pictures, by box number − 1.
    std::vector<std::shared_ptr<Engine::GameObject>> goBoxes;
    /// The reward slots of a box.
    std::vector<std::shared_ptr<BoxRewardItem>> boxRewaardItems;
    /// The box's content bubble.
    std::shared_ptr<Engine::GameObject> goBoxRewardInfo;
    /// One object per status.
    std::vector<std::shared_ptr<Engine::GameObject>> goStatus;
    std::shared_ptr<Korvane::Button> btnIcon;
    std::shared_ptr<Korvane::Store::StorePack> mRewardPack;
    bool IsFree = true;
    std::int32_t passIndex = 0;
    /// The box's size; 0 for a single reward.
    std::int32_t boxNumber = 0;
    std::int32_t status = Locked;
    /// A claim runs.
    bool IsRewardAdni = false;
    /// The pass page the icon belongs to.
    std::weak_ptr<OrvantaPassPage> page;

    PassIcon();

    /// Shows the tier's reward of one track.
    void Init(bool bFree, std::int32_t index, std::shared_ptr<Korvane::Store::StorePack> pack);
    /// Shows the status from the pass data.
    void SetInfo();
    /// The icon's button: the box's bubble, or the toast of a locked reward.
    void OnClickIcon();
    /// The claim button: grants the tier's reward through the chest reward popup, once.
    void OnClickClaim();
    /// Shows or hides the box's bubble.
    void ShowBoxRewardInfo(bool shown);

    /// Reads the parts' paths: "goItemOne", "imgIcon", "labelRewardCount", "goItemMulti", "goBoxes" and
    /// "boxRewaardItems" (objects whose children are the box pictures and the reward slots), "goBoxRewardInfo",
    /// "goStatus" (the object whose children are the status objects), "btnIcon" and "btnClaim".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    Korvane::Enumerator ClaimRoutine(std::shared_ptr<Korvane::Store::StorePack> pack);

    bool partsFound = false;
    KMatchThree::Screens::PartPaths parts;
};
