/*
 * Completes when the run's Score reports the wanted star, while a separate tally of star events
 * feeds the number on the counter. Entering a space emits the counters, takes the Score and
 * listens to onReachedTheStar; each event raises the tally and a UI refresh. RateSlot values slots
 * by the score their content would bring.
 */
#include "game/levelscripts/goals/StarGoal.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/goals/GoalIcons.h"

#include <algorithm>

namespace KMatchThree::Core {

// Without a score the goal counts as open, which is also its state before it enters a space.
bool StarGoal::IsComplete() const { return score && score->StarIsReached(starCount); }

// With starCount 3 and one star reached this gives 2; a tally above starCount gives 0, not a
// negative number.
std::int32_t StarGoal::GetCounterIntValue() const { return std::max(starCount - stars, 0); }

std::int32_t StarGoal::RateSlot(const std::shared_ptr<Slot>& slot) {
    if (!slot || IsComplete()) return 0;
    const auto& content = slot->currentContent;
    const auto* destroyable =
        content && content->IsAlive() ? Korvane::KindCast<const IDestroyable>(content.get()) : nullptr;
    return destroyable ? destroyable->scoreReward : 0;
}

void StarGoal::OnReachedTheStar() {
    ++stars;
    // The tally decides when to stop listening; IsComplete asks the score instead.
    if (stars >= starCount) Unsubscribe();
    Korvane::UI::UIRefresh::Invoke();
}

void StarGoal::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelGoal::Serialize(writer);
    writer.Write("failReason", failReason);
    writer.Write("icon", iconName);
    // The key "count" holds the target; stars is progress within a run and is not written.
    writer.Write("count", starCount);
}

void StarGoal::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelGoal::Deserialize(reader);
    reader.Read("failReason", failReason);
    reader.Read("icon", iconName);
    reader.Read("count", starCount);
}

void StarGoal::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelGoal::OnAddToSpace(target);
    // Emit stores these callbacks for later refreshes, so they read score and stars as they are
    // then, not as they are at this call.
    counters.Emit([this] { return IsComplete(); }, [this] { return GetCounterValue(); }, GoalIcons::Named(iconName));
    Unsubscribe();
    score = target && target->context() ? target->context()->Get<Score>() : nullptr;
    // Score is taken before this exit, so the goal can still complete without script events; only
    // the tally stands still.
    if (!scriptEvents) return;
    subscribed = scriptEvents;
    token = scriptEvents->onReachedTheStar.Add([this] { OnReachedTheStar(); });
}

void StarGoal::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    Unsubscribe();
    LevelGoal::OnRemoveFromSpace(target);
    counters.HideAll();
}

void StarGoal::Unsubscribe() {
    // Uses the stored events object, so removal does not depend on what scriptEvents holds by now.
    if (subscribed && token) subscribed->onReachedTheStar.Remove(token);
    subscribed.reset();
    token = 0;
}

} // namespace KMatchThree::Core
