/*
 * Sets up a run's score and event hub and drives the score display. On entering a space it makes
 * the score from the star thresholds and starts ScoreLogic on the space's coroutine. That routine
 * compares the score with the number on screen each frame and passes the next number to Show,
 * which writes it to the bars, notches and labels together.
 */
#include "game/levelscripts/pipeline/LevelScriptPipeline.h"

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/board/events/LevelScriptEvents.h"
#include "game/board/levels/LevelStars.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/pipeline/ScoreCountUp.h"
#include "game/levelscripts/views/FieldScoreBar.h"

namespace KMatchThree::Core {

LevelScriptPipeline::LevelScriptPipeline() : stars(std::make_shared<LevelStars>()) {}

void LevelScriptPipeline::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnAddToSpace(target);
    if (!target) return;
    target->context()->SetArgument<LevelScriptEvents>(std::make_shared<LevelScriptEvents>());
    score = std::make_shared<Score>();
    const auto thresholds = Thresholds();
    score->stars = Score::Stars{thresholds[0], thresholds[1], thresholds[2]};
    // Makes the routine started below give the bars their star positions again at each entry.
    initPosition = false;
    // The first step runs at once and reads the score and the thresholds, so both must be set
    // before this line.
    target->coroutine->Run(ScoreLogic());
    target->AddItem(score);
}

Korvane::Enumerator LevelScriptPipeline::ScoreLogic() {
    const auto thresholds = Thresholds();
    if (!initPosition) {
        for (const auto& bar : Korvane::Behaviour::GetAllByID<FieldScoreBar>(FieldScoreBar::behaviourID))
            bar->SetStarPosition(thresholds);
        initPosition = true;
    }
    for (const auto& notch : Korvane::Behaviour::GetAllByID<FieldStarNotch>(FieldStarNotch::behaviourID))
        notch->Place(thresholds);
    // Starts from the score's present value, so a score that is already there appears without
    // counting up.
    std::int32_t shown = score ? score->value : 0;
    Show(shown);
    while (true) {
        co_yield nullptr;
        const std::int32_t value = score ? score->value : 0;
        // Frames without a change end here, before any view is looked up.
        if (value == shown) continue;
        // From 0 towards 100 the first step is 100 / 20 + 1 = 6, the next 94 / 20 + 1 = 5, so the
        // display goes 0, 6, 11 and slows as it closes in.
        shown = NextShownScore(shown, value);
        Show(shown);
    }
}

std::array<std::int32_t, 3> LevelScriptPipeline::Thresholds() const {
    // Without stars the thresholds of a new LevelStars are used.
    const LevelStars values = stars ? *stars : LevelStars();
    return {values.First, values.Second, values.Third};
}

void LevelScriptPipeline::Show(std::int32_t value) const {
    // The views are looked up at each change, so one that appears during the run gets its value at
    // the next change.
    for (const auto& bar : Korvane::Behaviour::GetAllByID<FieldScoreBar>(FieldScoreBar::behaviourID))
        bar->SetFillValue(value);
    for (const auto& notch : Korvane::Behaviour::GetAllByID<FieldStarNotch>(FieldStarNotch::behaviourID))
        notch->OnChangeScore(value);
    // The number counts up with the gauge, so the two never disagree.
    for (const auto& label : Korvane::Behaviour::GetAllByID<Korvane::UI::LabelFormat>(scoreLabelID))
        label->Set("value", std::to_string(value));
}

} // namespace KMatchThree::Core
