/*
 * Keeps a label counting down to the next local midnight while the badge is enabled, and turns a
 * tap into opening the daily gifts popup. Enabling finds the label, binds the button, sets the
 * target midnight and starts a coroutine that refreshes the text about once a second. That
 * coroutine has no end of its own, so disabling stops it through the stored handle.
 */
#include "game/screens/daily/BadgeDailyFree.h"

#include "engine/scene/FieldValues.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/clock/MetaClock.h"
#include "game/screens/daily/DailyFreePopup.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/views/CountdownText.h"

using namespace KMatchThree::Screens;

void BadgeDailyFree::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    timerPath = fields.Text("labelTimer", timerPath);
}

void BadgeDailyFree::OnEnable() {
    Behaviour::OnEnable();
    const auto owner = gameObject();
    if (owner) {
        FindPart(*owner, timerPath, labelTimer);
        if (const auto button = owner->GetComponent<Korvane::Button>()) {
            // The action holds a weak pointer, so the button does not keep the badge alive and a
            // tap after its end does nothing.
            const std::weak_ptr<BadgeDailyFree> self = std::static_pointer_cast<BadgeDailyFree>(shared_from_this());
            button->SetAction([self] {
                if (const auto badge = self.lock()) badge->OnClickBadge();
            });
        }
    }
    nextDay = KMatchThree::Meta::MetaClock::AddDays(KMatchThree::Meta::MetaClock::Today(), 1);
    // A handle left from an earlier enable is stopped first, or two loops would write the label.
    if (timer) Korvane::Coroutines::GlobalCoroutine::Stop(timer);
    timer = Timer();
    Korvane::Coroutines::GlobalCoroutine::Run(timer);
}

void BadgeDailyFree::OnDisable() {
    Behaviour::OnDisable();
    if (timer) Korvane::Coroutines::GlobalCoroutine::Stop(timer);
    timer = nullptr;
}

void BadgeDailyFree::UpdateTimer() {
    const Korvane::TimeSpan remaining{nextDay.ticks - KMatchThree::Meta::MetaClock::Now().ticks};
    if (remaining.count() <= 0) {
        // The target moves on by one day while the label shows zero for this tick; the next tick
        // counts towards the new midnight.
        nextDay = KMatchThree::Meta::MetaClock::AddDays(nextDay, 1);
        if (labelTimer) labelTimer->Set("value", CountdownText::Clock(Korvane::TimeSpan{0}));
        return;
    }
    if (labelTimer) labelTimer->Set("value", CountdownText::Clock(remaining));
}

void BadgeDailyFree::OnClickBadge() {
    if (const auto popup = DailyFreePopup::Find()) popup->Open();
}

Korvane::Enumerator BadgeDailyFree::Timer() {
    while (true) {
        UpdateTimer();
        Korvane::Enumerator second = Korvane::Coroutines::WaitRel(1.0f);
        co_yield second;
    }
}
