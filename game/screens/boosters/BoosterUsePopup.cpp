/*
 * Drives two booster popups. The first shows the booster in use, tells the in-game bars its ID and
 * passes button clicks back to it; it holds the booster from SetUseBooster until the popup is
 * disabled. The second presents a booster by its icon and adds it to the shared list of infinite
 * boosters.
 */
#include "game/screens/boosters/BoosterUsePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/gameplay/boosters/FieldBoosterSlotBased.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/screens/boosters/InGameBoosterContainer.h"

namespace KMatchThree {
namespace {

// Compared as a whole with the booster's ID, so the spelling must stay equal to that ID.
constexpr const char* shuffleID = "Ingame_SuffleBooster";

void SetFormat(const std::shared_ptr<Engine::GameObject>& part, const std::string& value) {
    if (!part) return;
    if (const auto format = part->GetComponent<Korvane::UI::LabelFormat>()) format->Set("value", value);
}

// Changes the picture only when both the image and the sprite are found; otherwise the old one
// stays and the caller gets false.
bool SetIcon(const std::shared_ptr<Engine::GameObject>& part, const std::string& name) {
    const auto image = part ? part->GetComponent<Engine::UI::Image>() : nullptr;
    auto sprite = name.empty() ? nullptr : Engine::UI::SpriteSheet::FindSprite(name);
    if (!image || !sprite) return false;
    image->SetSprite(std::move(sprite));
    return true;
}

} // namespace

std::shared_ptr<Engine::GameObject> BoosterUsePopup::Part(const std::string& name) const {
    const auto object = gameObject();
    const auto child = object && object->transform() ? object->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void BoosterUsePopup::OnInitialize() {
    PopupPage::OnInitialize();
    // The buttons keep these handlers, so they hold the popup weakly and do nothing once it is
    // gone.
    const std::weak_ptr<BoosterUsePopup> self = std::static_pointer_cast<BoosterUsePopup>(shared_from_this());
    if (const auto part = Part("Cancel"))
        if (const auto button = part->GetComponent<Korvane::Button>())
            button->onClick.Add([self] {
                if (const auto popup = self.lock()) popup->OnClickCancel();
            });
    if (const auto part = Part("ShuffleGroup/Shuffle"))
        if (const auto button = part->GetComponent<Korvane::Button>())
            button->onClick.Add([self] {
                const auto popup = self.lock();
                // The booster is looked up at click time, because the handler is added once while
                // the booster changes with each use. One that is not slot based ignores the click.
                const auto slotBased =
                    popup ? std::dynamic_pointer_cast<Core::FieldBoosterSlotBased>(popup->useBooster) : nullptr;
                if (slotBased) slotBased->OnClickStartShuffle();
            });
}

void BoosterUsePopup::SetUseBooster(const std::shared_ptr<Core::FieldBooster>& booster) {
    useBooster = booster;
    // A null booster is stored, but the texts, the icon and the bars stay as they were.
    if (!booster) return;
    SetIcon(Part("Icon"), booster->iconName);
    SetFormat(Part("Name"), booster->titleText.GetText());
    SetFormat(Part("Description"), booster->descriptionText.GetText());
    for (const auto& bar : InGameBoosterContainer::All()) bar->SetUseBooster(booster->ID());
    if (const auto group = Part("ShuffleGroup")) group->SetActive(booster->ID() == shuffleID);
}

void BoosterUsePopup::OnClickCancel() {
    // Cancelling is passed on as another click on the booster; the popup does not close itself
    // here.
    if (useBooster) useBooster->OnClick();
}

void BoosterUsePopup::OnDisable() {
    PopupPage::OnDisable();
    useBooster.reset();
    // Hidden again so that the shuffle button does not linger when the popup is next enabled,
    // before a booster is set.
    if (const auto group = Part("ShuffleGroup")) group->SetActive(false);
}

bool InGameBoosterUnlockPopup::SetBooster(const std::string& boosterID) {
    const auto prototype = Core::LevelContent::GetItem<Core::FieldBooster>(boosterID);
    if (!prototype || prototype->iconName.empty()) return false;
    const auto object = gameObject();
    const auto child = object && object->transform() ? object->transform()->Find("Icon") : nullptr;
    // The icon is the last thing that can fail, so a false result means that nothing was unlocked.
    if (!SetIcon(child ? child->gameObject() : nullptr, prototype->iconName)) return false;
    Core::LevelBooster::infiniteBoosterIDs.push_back(boosterID);
    // The bars are refreshed after the ID is in the list, so that they can take it into account.
    for (const auto& bar : InGameBoosterContainer::All()) bar->Refresh();
    return true;
}

} // namespace KMatchThree
