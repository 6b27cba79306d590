/*
 * Drives a sliding description panel with two clips, using the booster field as the record of
 * which pose is right. Setup starts Showing on the global routine core, and Showing hides the old
 * description before it fills the label and shows the new one. OnEnable reads the same field to
 * put the panel back into the matching end pose. A request that arrives while busy is set is
 * dropped, not queued.
 */
#include "game/gameplay/boosters/FieldBoosterUI.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/pages/Page.h"
#include "game/gameplay/boosters/FieldBooster.h"

namespace KMatchThree::Core {

void FieldBoosterUI::OnInitialize() {
    const auto object = gameObject();
    animator = object ? object->GetComponent<Korvane::ContentAnimator>() : nullptr;
}

void FieldBoosterUI::OnEnable() {
    Behaviour::OnEnable();
    if (const auto clips = animator.lock()) clips->RewindEnd(booster ? showClip : hideClip);
}

std::shared_ptr<Engine::UI::Label> FieldBoosterUI::Desctiption() const {
    const auto object = gameObject();
    const auto child = object && object->transform() ? object->transform()->Find(desctiptionPath) : nullptr;
    return child ? child->gameObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

void FieldBoosterUI::Setup(const std::shared_ptr<FieldBooster>& described) {
    Korvane::Coroutines::GlobalCoroutine::Run(Showing(described));
}

Korvane::Enumerator FieldBoosterUI::Showing(std::shared_ptr<FieldBooster> described) {
    const auto clips = animator.lock();
    // Nothing has been changed at this point, so a dropped request leaves the panel and its
    // booster as they were.
    if (!clips || busy || !isActiveAndEnabled()) co_return;
    busy = true;
    const auto handle = Korvane::UI::Page::NewActiveAnimation();
    if (booster) {
        // The field is cleared before the clip runs, so an OnEnable in the middle of hiding
        // already poses at the end of the hide clip.
        booster.reset();
        Korvane::Enumerator hidden = clips->PlayAndWait(hideClip);
        if (hidden) co_yield hidden;
    }
    if (described) {
        if (const auto label = Desctiption()) label->SetText(described->descriptionText.GetText());
        booster = described;
        Korvane::Enumerator shown = clips->PlayAndWait(showClip);
        if (shown) co_yield shown;
    }
    busy = false;
}

void FieldBoosterUI::Cancel() {
    if (booster) booster->Deactivate();
}

void FieldBoosterUI::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const auto* path = fields.Find("desctiption")) desctiptionPath = *path;
}

} // namespace KMatchThree::Core
