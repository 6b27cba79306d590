/*
 * Records a won level, plays its result on the panel and leads the player on. SetInfo does the
 * immediate part: it stores the stars, fills the labels and sets firstClear, rewardID and the two
 * gauge widths, then starts the routine Stars, which reads those fields to light the stars, grow
 * the gauge and open the chest. The object "Mask" is shown from the start of SetInfo to the end of
 * Stars and doubles as the state that IsAnimating reports. The buttons go through an advert first;
 * Next then runs GoNext, which chooses between the next level and closing the level space.
 */
#include "game/screens/levelend/ClearLevel.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/audio/SoundController.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/run/PlayLogLink.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/levelscripts/views/StarViews.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/levelend/ClearChestGauge.h"
#include "game/screens/levelend/ClearPopupBanner.h"
#include "game/screens/parts/PanelPress.h"
#include "game/screens/parts/ScreenAdverts.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/rewards/ChestRewardPopup.h"

#include <algorithm>
#include <map>

namespace KMatchThree {
namespace {

using Korvane::Enumerator;
using Korvane::Coroutines::GlobalCoroutine;
using Korvane::UI::Page;

Enumerator Seconds(float seconds) {
    Enumerator wait = std::make_shared<Korvane::Coroutines::WaitRel>(seconds);
    co_yield wait;
}

bool IsPage(const char* id) {
    const auto page = Page::GetCurrent();
    return page && page->ID() == id;
}

void SetLabels(const char* behaviourID, const std::string& value) {
    // The labels are looked up by behaviour ID rather than by a path under this panel, so each
    // label format carrying the ID gets the value.
    for (const auto& format : Korvane::Behaviour::GetAllByID<Korvane::UI::LabelFormat>(behaviourID))
        format->Set("value", value);
}

// The daily reward asked for by a clear of its level, when the player has not attended today.
bool ShowDailyReward(std::int32_t level) {
    // Returns true only when the popup was really shown, so the callers pause just in that case. A
    // missing user or popup counts as nothing to show.
    const auto user = Meta::PlayerData::userData();
    if (level != ClearLevel::dailyRewardLevel || !user || user->IsTodayAttend()) return false;
    const auto popup = DailyRewardPopup::Find();
    if (!popup) return false;
    popup->SetInfo();
    popup->Show();
    return true;
}

} // namespace

std::shared_ptr<Engine::GameObject> ClearLevel::Part(const std::string& path) const {
    const auto object = gameObject();
    // The path is relative to the panel's own object, and a missing step anywhere gives null,
    // which the callers treat as nothing to do.
    const auto child = object && object->transform() ? object->transform()->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void ClearLevel::SetActive(const std::string& path, bool on) const {
    if (const auto object = Part(path)) object->SetActive(on);
}

// The card's contents hang from its top and its buttons stand on its bottom: without the banner the card is
// shorter by the banner's place, so the buttons come up under the chest instead of leaving a hole.
void ClearLevel::FitCard(bool withBanner) {
    const auto rectOf = [this](const std::string& path) {
        const auto object = Part(path);
        return object ? std::dynamic_pointer_cast<Engine::RectTransform>(object->transform()) : nullptr;
    };
    const auto card = rectOf("Card"), banner = rectOf("Card/Banner"), button = rectOf("Card/Next");
    if (!card || !banner || !button) return;
    // Remembered on the first call, before the card has ever been shortened. Read again later it
    // could be the short height, and the card would shrink further with each showing.
    if (!fullCardHeight) fullCardHeight = card->sizeDelta().y;
    const auto top = [](const Engine::RectTransform& rect) {
        // The pivot's share of the height above the anchored position gives the top edge: position
        // 100, height 80 and pivot 0.5 give 140.
        return rect.anchoredPosition().y + rect.sizeDelta().y * (1 - rect.pivot().y);
    };
    // Both measured from the card's top: the banner hangs from it, the button stands on the bottom.
    const float bannerTop = top(*banner);
    // With a full height of 1000, a button top 120 above the bottom lies at -880 from the card's
    // top. If the banner's top is at -700, the card loses 180 and becomes 820 high, which puts the
    // button's top at 120 - 820 = -700, just where the banner began. A button already above the
    // banner's top leaves the height alone.
    const float buttonTop = top(*button) - *fullCardHeight;
    const float height = withBanner ? *fullCardHeight : *fullCardHeight - std::max(0.0f, bannerTop - buttonTop);
    card->SetSizeDelta({card->sizeDelta().x, height});
}

std::shared_ptr<Engine::RectTransform> ClearLevel::Gauge() const {
    const auto bar = Part("Card/Chest/Gauge/Fill");
    return bar ? std::dynamic_pointer_cast<Engine::RectTransform>(bar->transform()) : nullptr;
}

float ClearLevel::GaugeWidth() const {
    const auto gauge = Gauge();
    return gauge ? gauge->sizeDelta().x : 0.0f;
}

void ClearLevel::SetGauge(float width) const {
    // Only the width changes; the height is written back as it was.
    if (const auto gauge = Gauge()) gauge->SetSizeDelta({width, gauge->sizeDelta().y});
}

bool ClearLevel::IsAnimating() const {
    const auto mask = Part("Mask");
    return mask && mask->activeSelf();
}

std::vector<std::shared_ptr<Core::CompleteStar>> ClearLevel::StarImages() const {
    const auto object = gameObject();
    return object ? object->GetComponentsInChildren<Core::CompleteStar>(true)
                  : std::vector<std::shared_ptr<Core::CompleteStar>>{};
}

void ClearLevel::OnInitialize() {
    UIPanel::OnInitialize();
    const auto self = std::static_pointer_cast<ClearLevel>(shared_from_this());
    Screens::BindPress(self, Part("Card/Next"), &ClearLevel::OnClickNext);
    Screens::BindPress(self, Part("Card/Close"), &ClearLevel::OnClickClose);
}

void ClearLevel::SetInfo(const std::shared_ptr<Core::LevelScriptBase>& script,
                         const std::shared_ptr<Core::Score>& score) {
    // Goes up before anything else so that the panel counts as animating from the start; Stars
    // takes it down on both of its ways out.
    SetActive("Mask", true);
    if (const auto ordered = std::dynamic_pointer_cast<Core::LevelScriptOrdered>(script)) levelNumber = ordered->order;
    // Read before the new stars are stored, so the episode is judged by the progress that stood
    // before this win.
    const std::int32_t last = ::LevelManager::lastLevelOrder();
    IsCurrentEpisode = ClearChestGauge::IsCurrentEpisode(levelNumber, last);

    const std::int32_t stars = score ? score->StarCount() : 0;
    const auto progress = Meta::PlayerData::levelProgress();
    // Must be asked before SetBestStar below, or this win could itself make the level look
    // completed and firstClear would be lost.
    const bool wasCompleted = progress && progress->IsCompletedLevel(levelNumber);
    const std::int32_t best = progress ? progress->GetBestStar(levelNumber) : 0;
    // Only a better result is recorded: a first win with no star leaves the level open.
    if (progress && best < stars) {
        const auto pass = Meta::PlayerData::orvantaPassData();
        // The pass gets just the improvement: going from a best of 1 star to 3 adds 2. The old
        // best is needed for this, so it is read before the new one is stored.
        if (pass && pass->IsPlayingPass()) pass->GetPassStar(stars - best);
        progress->SetBestStar(levelNumber, stars);
        Meta::PlayerData::SetDirty();
    }

    SetLabels("ClearLvNumber", std::to_string(levelNumber));
    for (const auto& star : StarImages()) star->SetActive(0);
    SetLabels("Score", std::to_string(score ? score->value : 0));

    const auto countLabel = Part("Card/Chest/Count");
    const auto count = countLabel ? countLabel->GetComponent<Engine::UI::Label>() : nullptr;
    // A level of the current episode shows its own step and a closed chest. A level outside it
    // shows a full gauge with the chest already open, and nothing is left to animate or grant.
    if (IsCurrentEpisode) {
        const auto user = Meta::PlayerData::userData();
        const auto gauge = ClearChestGauge::Of(levelNumber, user && user->IsGetFirstReward());
        rewardID = gauge.rewardID;
        if (count) count->SetText(gauge.Text());
        targetWidth = gauge.TargetWidth();
        startWidth = gauge.StartWidth();
        firstClear = !wasCompleted;
        // A replay still shows its place on the gauge but must not open the chest a second time.
        if (wasCompleted) rewardID.clear();
        // A first clear starts from the earlier width because Stars grows it from there; a replay
        // shows the final width at once, since Stars leaves before the gauge step.
        SetGauge(firstClear ? startWidth : targetWidth);
        SetActive("Card/Chest/Opened", false);
        SetActive("Card/Chest/Closed", true);
    } else {
        if (count) count->SetText("20 / 20");
        rewardID.clear();
        firstClear = false;
        startWidth = targetWidth = ClearChestGauge::fullWidth;
        SetGauge(ClearChestGauge::fullWidth);
        SetActive("Card/Chest/Closed", false);
        SetActive("Card/Chest/Opened", true);
    }

    Core::PlayLogLink::SendPlayLog(1, score ? score->value : 0, stars);

    const auto bannerObject = Part("Card/Banner");
    const auto banner = bannerObject ? bannerObject->GetComponent<ClearPopupBanner>() : nullptr;
    // Asked anew instead of reusing the value above, as the stars may have been stored in between.
    const bool showBanner = ::LevelManager::lastLevelOrder() >= bannerFromLevel;
    // The object must be active before the banner's SetInfo, because the banner's timer routine
    // ends as soon as it finds its object inactive.
    if (bannerObject) bannerObject->SetActive(showBanner);
    FitCard(showBanner);
    if (showBanner && banner) banner->SetInfo();

    const auto self = std::static_pointer_cast<ClearLevel>(shared_from_this());
    // Comes last, since the routine relies on the fields, labels and gauge set above.
    GlobalCoroutine::Run(self->Stars(score));
}

// Runs the show in a fixed order: stars, gauge, chest, daily reward, rating request. Each wait is
// yielded, so a later step starts after the earlier one has finished.
Enumerator ClearLevel::Stars(std::shared_ptr<Core::Score> score) {
    Korvane::Sounds::SoundController::StopMusic();
    Enumerator quiet = Page::WaitAnimation();
    co_yield quiet;

    // The map sorts by star number, so stars light in rising order, and images that share a number
    // light together. Without a score no group is made and no star lights.
    std::map<std::int32_t, std::vector<std::shared_ptr<Core::CompleteStar>>> groups;
    for (const auto& star : StarImages())
        if (score && score->StarIsReached(star->number)) groups[star->number].push_back(star);
    std::int32_t n = 0;
    for (const auto& [number, images] : groups) {
        for (const auto& image : images) image->SetActive(number);
        ++n;
        // Counts the groups lit rather than using the star's own number, so the sounds run from
        // "Star_1" without gaps.
        if (const auto& sounds = sound()) sounds->Play("Star_" + std::to_string(n));
        Enumerator pause = Seconds(0.3f);
        co_yield pause;
    }
    // A clear that does not advance the gauge ends here, without chest, daily reward or rating
    // request.
    if (!firstClear) {
        SetActive("Mask", false);
        co_return;
    }

    for (float t = 0; t < 1;) {
        // The gauge takes a quarter of a second: at 60 frames a second each frame adds 1/15. The
        // cap at 1 makes the last pass land on targetWidth, and no frame is waited after it.
        t = std::min(1.0f, t + Engine::Time::DeltaTime() * 4);
        SetGauge(startWidth + (targetWidth - startWidth) * t);
        if (t < 1) co_yield nullptr;
    }
    if (!rewardID.empty()) {
        Enumerator pause = Seconds(1.0f);
        co_yield pause;
        Enumerator chest = OpenChest();
        co_yield chest;
        // The pictures change after the chest routine has ended, so the card keeps the closed
        // chest until then.
        SetActive("Card/Chest/Closed", false);
        SetActive("Card/Chest/Opened", true);
    }
    if (ShowDailyReward(levelNumber)) {
        Enumerator pause = Seconds(0.5f);
        co_yield pause;
    }
    const auto user = Meta::PlayerData::userData();
    if (levelNumber == rateUsLevel && user && user->CanRateUs()) {
        Enumerator settle = Page::WaitAnimation();
        // Lets a running page animation finish before the rating popup is shown.
        co_yield settle;
        Enumerator pause = Seconds(0.1f);
        co_yield pause;
        if (const auto popup = Korvane::PopupPages::PopupPage::ByID(RateUsPopup::popupID)) popup->Show();
    }
    SetActive("Mask", false);
}

// A chest the popup cannot show never reports its end; the panel then goes on instead of waiting.
Enumerator ClearLevel::OpenChest() {
    const auto popup = ChestRewardPopup::Find();
    if (!popup) co_return;
    popup->SetInfo(rewardID, nullptr, 0, true);
    // The question follows SetInfo because it concerns the reward just handed to the popup.
    if (!popup->IsExistReward()) co_return;
    const auto opened = std::make_shared<bool>(false);
    // The token is known only once Add has returned, after the handler was made, so both share it
    // through a pointer. The handler needs it to take itself off, or it would stay on the popup
    // for later openings.
    const auto token = std::make_shared<std::uint64_t>(0);
    // The handler is stored in the popup itself, so a strong pointer in it would keep the popup
    // alive.
    const std::weak_ptr<ChestRewardPopup> weakPopup = popup;
    *token = popup->onFinishOpen.Add([opened, token, weakPopup] {
        *opened = true;
        if (const auto shown = weakPopup.lock()) shown->onFinishOpen.Remove(*token);
    });
    popup->OpenPopup();
    while (!*opened && !weakPopup.expired()) co_yield nullptr;
}

void ClearLevel::OnClickNext() {
    const std::weak_ptr<ClearLevel> self = std::static_pointer_cast<ClearLevel>(shared_from_this());
    ScreenAdverts::ShowLevelAds([self](bool started) {
        // A true is passed over here; moving on happens when the callback reports false. The panel
        // is held weakly, so if it has gone by then nothing runs.
        if (started) return;
        if (const auto panel = self.lock()) GlobalCoroutine::Run(panel->GoNext());
    });
}

void ClearLevel::OnClickClose() {
    ScreenAdverts::ShowLevelAds([](bool started) {
        if (!started) Core::PuzzleSpace::Close();
    });
}

// Moves on once popups and page animations are out of the way, since each branch at the end leaves
// the current level.
Enumerator ClearLevel::GoNext() {
    const auto daily = DailyRewardPopup::Find();
    // This second chance at the daily reward covers a clear where it was not shown earlier; a user
    // who has attended today is refused inside the call.
    if (firstClear && ShowDailyReward(levelNumber)) {
        Enumerator pause = Seconds(0.5f);
        co_yield pause;
    }
    while (daily && daily->gameObject() && daily->gameObject()->activeSelf()) co_yield nullptr;
    Enumerator settle = Page::WaitAnimation();
    co_yield settle;

    const auto pass = Meta::PlayerData::orvantaPassData();
    const std::int32_t openLevel = pass ? pass->GetOpenLevel() : 10;
    // With an open level of 10, clearing level 9 leads to the next level, while level 10 closes
    // the level space. Without pass data 10 is the limit used.
    if (levelNumber < openLevel) {
        Core::PuzzleSpace::NextLevel();
    } else if (pass && pass->IsPlayingPass()) {
        Core::PuzzleSpace::Close();
    } else {
        // The pass page comes over the lobby, not over a level space left running behind it.
        Core::PuzzleSpace::Close();
        while (Core::PuzzleSpace::Current() || IsPage("Loading")) co_yield nullptr;
        // The pass can still be null here, because the limit above has a fallback.
        if (pass) pass->StartNewPass(true);
    }
}

} // namespace KMatchThree
