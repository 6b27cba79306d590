/*
 * Shows the state of the lives system on scene objects. SetFields supplies the object paths and
 * the heart limit, which OnInitialize needs when it collects the hearts. Refresh then asks the
 * LifeSystemBar for a state and copies it to the hearts, icons and labels; Update repeats this on
 * a timer.
 */
#include "game/meta/lives/LifeBarView.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/ui/animation/animator/AnimationSampler.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/lives/LifeSystem.h"

namespace Korvane::Features {

void LifeBarView::Refresh() {
    const auto self = gameObject();
    const auto lives = LifeSystem::Get();
    const auto state = bar.Redraw(lives.get());
    // Without a state nothing is touched, so the objects keep their last look.
    if (!self || !state) return;
    Show(infiniteLifeIcon, state->infinite);
    for (std::size_t index = 0; index < hearts.size(); ++index) {
        const auto& heart = hearts[index];
        if (!heart || !heart->gameObject()) continue;
        heart->gameObject()->SetActive(!state->infinite);
        // Hearts past the end of the state's icons keep their clip time: with 5 hearts and 3
        // icons, the last two are not moved.
        if (index < state->icons.size()) heart->Time(state->icons[index]);
    }
    if (const auto extra = iconExtra.Resolve(*self)) {
        extra->SetActive(state->extra.has_value());
        if (state->extra) {
            // Moved behind its siblings in the order, so the count stays last even after heart
            // copies were added to the same parent.
            extra->transform()->SetAsLastSibling();
            SetValue(iconExtra, "value", std::to_string(*state->extra));
        }
    }
    // The label is a single value, so at most one of these three objects is shown.
    Show(progressLabel, state->label == LifeSystemBar::Label::Progress);
    Show(infiniteLabel, state->label == LifeSystemBar::Label::Infinite);
    Show(fullLabel, state->label == LifeSystemBar::Label::Full);
    if (state->label == LifeSystemBar::Label::Progress) SetValue(progressLabel, "time", state->time);
    if (state->label == LifeSystemBar::Label::Infinite) SetValue(infiniteLabel, "time", state->time);
}

void LifeBarView::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    const std::pair<const char*, Engine::ObjectReference*> parts[] = {{"originalLifeIcon", &originalLifeIcon},
                                                                      {"infiniteLifeIcon", &infiniteLifeIcon},
                                                                      {"progressLabel", &progressLabel},
                                                                      {"infiniteLabel", &infiniteLabel},
                                                                      {"fullLabel", &fullLabel},
                                                                      {"iconExtra", &iconExtra}};
    // A key that is absent leaves the path already set on that part.
    for (const auto& [key, part] : parts)
        if (const std::string* path = fields.Find(key)) part->SetPath(*path);
    if (const std::string* name = fields.Find("iconTemplate")) iconTemplate = *name;
    bar.maxIconCount = fields.Int("maxIconCount", bar.maxIconCount);
}

void LifeBarView::OnInitialize() {
    Behaviour::OnInitialize();
    const auto self = gameObject();
    const auto lives = LifeSystem::Get();
    if (!self) return;
    if (!lives) {
        // Without a lives system the whole object is switched off, and no hearts are made.
        self->SetActive(false);
        return;
    }
    const auto original = originalLifeIcon.Resolve(*self);
    const auto first = original ? original->GetComponent<AnimationSampler>() : nullptr;
    if (!first) return;
    // The scene's own heart takes index 0, so the loop starts at 1: an icon count of 5 makes 4
    // copies.
    hearts = {first};
    const auto parent = original->transform()->parent();
    for (std::int32_t index = 1; index < bar.IconCount(*lives); ++index) {
        const auto copy = Engine::Templates::Instantiate(iconTemplate, parent);
        // Each pass uses the same template, so one failure ends the loop and the bar keeps the
        // hearts made so far.
        if (!copy) break;
        copy->transform()->SetLocalPosition({0, 0, 0});
        if (const auto sampler = copy->GetComponent<AnimationSampler>()) hearts.push_back(sampler);
    }
    Refresh();
}

void LifeBarView::Update() {
    const float now = Engine::Time::UnscaledTime();
    // An empty lastDraw lets the first update draw at once. After a draw at 10.0 the next comes in
    // the first frame at 11.0 or later. A Refresh called from elsewhere does not restart this
    // second.
    if (lastDraw && now - *lastDraw < 1.0f) return;
    lastDraw = now;
    Refresh();
}

void LifeBarView::Show(const Engine::ObjectReference& part, bool shown) const {
    if (const auto self = gameObject())
        if (const auto object = part.Resolve(*self)) object->SetActive(shown);
}

// Does nothing when the object cannot be resolved or has no LabelFormat, so a scene may leave out
// parts of the bar.
void LifeBarView::SetValue(const Engine::ObjectReference& part, const char* name, const std::string& value) const {
    if (const auto self = gameObject())
        if (const auto object = part.Resolve(*self))
            if (const auto format = object->GetComponent<UI::LabelFormat>()) format->Set(name, value);
}

} // namespace Korvane::Features
