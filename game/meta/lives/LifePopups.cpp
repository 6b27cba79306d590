/*
 * Builds two popups about lives out of shared helpers that add a title, a heart, a text and a
 * closing button to a page. LoseLifePopup pairs its page with the coroutine Warning: the leave
 * button burns the stake in the running LifeSystem, and the coroutine then reads the saved lock to
 * decide its answer. NoLifePopup reads the remaining time from the same system and refreshes its
 * timer text from a routine on the global coroutine. Both are shown on the page host "Popup".
 */
#include "game/meta/lives/LifePopups.h"

#include "engine/platform/Debug.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/core/values/FloatRange.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/composed/ComposedPage.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedImage.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "game/levelscripts/space/PuzzleSpaceLink.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/lives/LifeSystemData.h"
#include "game/meta/player/PlayerData.h"

namespace Korvane::Features {
namespace {

using Localizations::Localization;
namespace Composed = ComposedPages;

void AddTitle(Composed::Page& page, const char* key) {
    if (const auto title = page.AddElement<Composed::ComposedTitle>()) title->SetTitle(Localization::localized(key));
}

void AddHeart(Composed::Page& page) {
    const auto sprite = Engine::UI::SpriteSheet::FindSprite(LoseLifePopup::heartSprite);
    if (!sprite) return;
    if (const auto image = page.AddElement<Composed::ComposedImage>()) {
        image->SetSprite(sprite);
        image->layout()->SetPreferredHeight(120);
    }
}

// Returns the element so that a caller can change the text later, as NoLifePopup does with its
// timer; null when the page gave no element.
std::shared_ptr<Composed::ComposedText> AddText(Composed::Page& page, const std::string& text, float low, float high) {
    const auto element = page.AddElement<Composed::ComposedText>();
    if (!element) return nullptr;
    element->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    element->SetHeight(Utilities::FloatRange(low, high));
    element->SetText(text);
    return element;
}

// The action in before runs ahead of Close, so its effect is in place by the time a routine
// waiting for the page goes on. The button belongs to the page, so its handler holds the page
// weakly to avoid an ownership cycle.
void AddClose(Composed::Page& page, const char* key, std::function<void()> before) {
    const auto button = page.AddElement<Composed::ComposedButton>();
    if (!button) return;
    button->SetLabel(Localization::localized(key));
    const std::weak_ptr<Composed::Page> self = page.weak_from_this();
    button->onClick = [self, before = std::move(before)] {
        if (before) before();
        if (const auto shown = self.lock()) shown->Close();
    };
}

} // namespace

std::vector<std::string> LoseLifePopup::GetKeys() {
    return {"Popups/LoseLife/title", "Popups/LoseLife/message", "Popups/LoseLife/resume", "Popups/LoseLife/close"};
}

void LoseLifePopup::Building() {
    AddTitle(*this, "Popups/LoseLife/title");
    AddHeart(*this);
    AddText(*this, Localization::localized("Popups/LoseLife/message"), 50, 200);
    AddClose(*this, "Popups/LoseLife/resume", {});
    const std::weak_ptr<LoseLifePopup> self = std::static_pointer_cast<LoseLifePopup>(shared_from_this());
    // The accept action is looked up at the click, not here, so it may be assigned after the page
    // is built.
    AddClose(*this, "Popups/LoseLife/close", [self] {
        if (const auto popup = self.lock(); popup && popup->accept) popup->accept();
    });
}

// Resuming closes the popup with the lock still set, so the callback gets false. Leaving runs
// BurnLife, which clears the lock, and the callback gets true.
Enumerator LoseLifePopup::Warning(std::function<void(bool)> callback) {
    const auto lives = LifeSystem::Get();
    const auto data = KMatchThree::Meta::PlayerData::life();
    const auto host = ComposedPages::ComposedPage::ByID("Popup");
    // With nothing at stake, or nowhere to ask, the callback gets true without a popup. The
    // missing host is logged just when a life is at stake, the one case in which a warning was
    // due.
    if (!lives || !data || !data->lifeLock || !host) {
        if (!host && lives && data && data->lifeLock)
            Engine::Debug::LogWarning("There is no composed-page host \"Popup\" for the lose-life warning");
        if (callback) callback(true);
        co_return;
    }
    auto popup = std::make_shared<LoseLifePopup>();
    // Held weakly, so an open popup does not keep a lives system alive after Install has replaced
    // it.
    const std::weak_ptr<LifeSystem> system = lives;
    popup->accept = [system] {
        if (const auto running = system.lock()) running->BurnLife();
    };
    host->Show(popup);
    Enumerator closing = popup->Wait();
    co_yield closing;
    // The saved lock itself gives the answer, not the button pressed: if BurnLife returned early
    // and left the lock set, the player stays.
    const auto after = KMatchThree::Meta::PlayerData::life();
    if (callback) callback(!after || !after->lifeLock);
}

void LoseLifePopup::InstallWarning() {
    // Install takes a whole set of hooks, so the current set is copied and one entry replaced;
    // building a new set would drop the others.
    auto hooks = KMatchThree::Core::PuzzleSpaceLink::hooks();
    hooks.loseLifeWarning = [](std::function<void(bool)> callback) { return Warning(std::move(callback)); };
    KMatchThree::Core::PuzzleSpaceLink::Install(std::move(hooks));
}

std::vector<std::string> NoLifePopup::GetKeys() {
    return {"Popups/NoLife/title", "Popups/NoLife/message", "Popups/NoLife/close"};
}

std::shared_ptr<NoLifePopup> NoLifePopup::ShowOnHost() {
    const auto host = ComposedPages::ComposedPage::ByID("Popup");
    if (!host) {
        Engine::Debug::LogWarning("There is no composed-page host \"Popup\" for the no-life notice");
        return nullptr;
    }
    auto popup = std::make_shared<NoLifePopup>();
    host->Show(popup);
    return popup;
}

std::string NoLifePopup::TimerText(const std::string& time) {
    return "<mspace=0.7em><size=200%>" + time + "</size></mspace>";
}

void NoLifePopup::Building() {
    AddTitle(*this, "Popups/NoLife/title");
    // Without a running lives system there is no time to show, and the notice shrinks to its title
    // and closing button.
    if (LifeSystem::Get()) {
        AddHeart(*this);
        AddText(*this, Localization::localized("Popups/NoLife/message"), 50, 200);
        const auto lives = LifeSystem::Get();
        if (const auto timer =
                AddText(*this, TimerText(LifeSystem::TimeSpanToString(lives->GetRecoveringTime())), 30, 60))
            Coroutines::GlobalCoroutine::Run(Tick(timer));
    }
    AddClose(*this, "Popups/NoLife/close", {});
}

Enumerator NoLifePopup::Tick(std::shared_ptr<ComposedPages::ComposedText> timer) {
    const std::weak_ptr<ComposedPages::ComposedText> watched = timer;
    // The parameter lives in the coroutine frame, so it is released here; otherwise the routine
    // would itself keep the text alive and the lock below could not fail.
    timer.reset();
    while (true) {
        Enumerator second(std::make_shared<Coroutines::WaitTimeSpan>(1.0f));
        co_yield second;
        const auto text = watched.lock();
        const auto lives = LifeSystem::Get();
        // The routine ends by itself once the text is gone or hidden, the popup is not visible or
        // lives are switched off.
        if (!text || !lives || !text->gameObject() || !text->gameObject()->activeInHierarchy() || !visible()) co_return;
        text->SetText(TimerText(LifeSystem::TimeSpanToString(lives->GetRecoveringTime())));
    }
}

} // namespace Korvane::Features
