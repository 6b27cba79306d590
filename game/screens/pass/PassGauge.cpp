/*
 * Draws the star gauge of the season pass and moves it from the shown tier and stars to new ones.
 * SetGauge either writes the end state directly or passes to UpdateGauge, which starts the Fill
 * routine. The shared counter runs decides which routine may draw: each new set or fill raises it,
 * and an older Fill stops when it next resumes and finds another number. Fill carries pass_index
 * and starCount along as it goes, so the next update starts from them.
 */
#include "game/screens/pass/PassGauge.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"

#include <algorithm>
#include <cmath>

using namespace KMatchThree::Screens;
using Korvane::Store::PassData;

namespace {

std::int32_t Threshold(std::int32_t index) {
    return KMatchThree::Meta::PlayerData::orvantaPassData()->GetNeedCount(index);
}

} // namespace

PassGauge::PassGauge() {
    parts.Add("labelCount", labelCount);
    parts.Add("labelRewardIndex", labelRewardIndex);
    // The bar's rectangle is its object's transform, which leads the object's components.
    parts.Add("gaugeTransform", gaugeTransform);
}

void PassGauge::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    parts.Read(fields);
    // Without a "gWidth" field the present width stays.
    gWidth = fields.Float("gWidth", gWidth);
}

void PassGauge::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void PassGauge::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    parts.Find(*owner);
}

float PassGauge::Width() const { return gaugeTransform ? gaugeTransform->sizeDelta().x : 0; }

void PassGauge::Draw(float fill, std::int32_t threshold, std::int32_t shownStars) {
    if (labelCount) labelCount->SetText(std::to_string(shownStars) + " / " + std::to_string(threshold));
    if (gaugeTransform) gaugeTransform->SetSizeDelta({gWidth * fill, gaugeTransform->sizeDelta().y});
}

void PassGauge::SetGauge(bool animated, std::int32_t index, std::int32_t stars, std::function<void()> onFinished) {
    FindParts();
    if (animated) {
        UpdateGauge(index, stars, std::move(onFinished));
        return;
    }
    // Ends a fill still on its way, which would otherwise draw over the values set here.
    ++runs;
    filling = false;
    starCount = stars;
    pass_index = index;
    const std::int32_t threshold = Threshold(index);
    if (index >= PassData::PASS_COUNT) {
        // With the last tier reached the stars passed in are ignored: the count equals the
        // threshold, the fill is 1 and the tier number stays at 30.
        starCount = threshold;
        if (labelRewardIndex) labelRewardIndex->SetText(std::to_string(PassData::PASS_COUNT));
    } else if (labelRewardIndex) {
        labelRewardIndex->SetText(std::to_string(index + 1));
    }
    Draw(static_cast<float>(starCount) / static_cast<float>(threshold), threshold, starCount);
}

void PassGauge::UpdateGauge(std::int32_t index, std::int32_t stars, std::function<void()> onFinished) {
    FindParts();
    onFinishCallback = std::move(onFinished);
    // Every tier reached is drawn as the last tier's full gauge.
    const auto last = PassData::PASS_COUNT - 1;
    if (index >= PassData::PASS_COUNT) {
        index = last;
        stars = Threshold(last);
    }
    // An unanimated set can leave 30 in pass_index. Both sides are brought to tier index 29 with
    // full stars, so going from 30 to 30 compares equal below and fills nothing.
    if (pass_index >= PassData::PASS_COUNT) {
        pass_index = last;
        starCount = Threshold(last);
    }
    // Here the callback runs before the call returns, so callers must have their state ready
    // beforehand.
    if (index == pass_index && stars == starCount) {
        ++runs;
        filling = false;
        if (const auto done = std::exchange(onFinishCallback, {})) done();
        return;
    }
    filling = true;
    Korvane::Coroutines::GlobalCoroutine::Run(Fill(++runs, index, stars));
}

Korvane::Enumerator PassGauge::Fill(std::uint64_t run, std::int32_t targetIndex, std::int32_t targetStars) {
    // The start is the bar's drawn width, not starCount, so a fill that replaces another goes on
    // from where the bar stands. A zero gWidth would divide by zero.
    float fill = gWidth > 0 ? Width() / gWidth : 0;
    std::int32_t threshold = Threshold(pass_index);
    // The threshold is captured by reference and so follows the tier changes below. Half of a
    // threshold of 25 is 12.5 and shows as 12 stars.
    const auto counted = [&threshold](float value) {
        return static_cast<std::int32_t>(std::floor(value * static_cast<float>(threshold)));
    };
    // From index 3 to 5 this fills the rest of 3 and all of 4; index 5 is left to the second loop.
    // A frame of 0.02 seconds adds 0.1, so an empty gauge takes about ten frames.
    while (pass_index < targetIndex) {
        fill = std::min(fill + Engine::Time::DeltaTime() * fillSpeed, 1.0f);
        Draw(fill, threshold, counted(fill));
        if (fill >= 1) {
            Korvane::Enumerator pause = Korvane::Coroutines::WaitRel(fullPause);
            co_yield pause;
            // Another set or fill may have come during the pause; going on would advance its
            // pass_index.
            if (run != runs) co_return;
            ++pass_index;
            starCount = 0;
            threshold = Threshold(pass_index);
            if (labelRewardIndex) labelRewardIndex->SetText(std::to_string(pass_index + 1));
            fill = 0;
            Draw(0, threshold, 0);
        }
        co_yield nullptr;
        if (run != runs) co_return;
    }
    starCount = targetStars;
    const float target = static_cast<float>(targetStars) / static_cast<float>(threshold);
    // Each step is capped at the target, so the bar doesn't overshoot and swing back.
    while (fill < target) {
        fill = std::min(fill + Engine::Time::DeltaTime() * fillSpeed, target);
        Draw(fill, threshold, counted(fill));
        co_yield nullptr;
        if (run != runs) co_return;
    }
    // The whole stars of the target, whatever the float product rounds to.
    if (fill <= target) Draw(target, threshold, targetStars);
    // Cleared before the callback, which then sees IsFilling as false and may start a new fill.
    filling = false;
    if (const auto done = std::exchange(onFinishCallback, {})) done();
}
