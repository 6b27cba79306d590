/*
 * Counts resolved matches down to zero and shows the remainder in the goal's counters. Entering a
 * space emits the counters and listens to onMatchSoultion; each solution lowers count and raises a
 * UI refresh, on which the counters ask the goal for its state again. The listener ends when count
 * reaches 0 or the goal leaves the space.
 */
#include "game/levelscripts/goals/CombinationsGoal.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "game/board/records/ContentVariables.h"
#include "game/levelscripts/goals/GoalIcons.h"

namespace KMatchThree::Core {

void CombinationsGoal::OnMatchSoultion() {
    --count;
    // With count at 1, this match makes it 0 and the listener goes, so later matches cannot push
    // count further down.
    if (IsComplete()) Unsubscribe();
    Korvane::UI::UIRefresh::Invoke();
}

std::vector<std::type_index> CombinationsGoal::GetVariblesTypes() const {
    auto types = LevelGoal::GetVariblesTypes();
    types.emplace_back(typeid(CollectionSizeVariable));
    return types;
}

void CombinationsGoal::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    if (const auto* size = dynamic_cast<const CollectionSizeVariable*>(&variable)) {
        count = size->colcount;
        return;
    }
    LevelGoal::SetupVariable(variable);
}

void CombinationsGoal::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelGoal::Serialize(writer);
    writer.Write("failReason", failReason);
    writer.Write("icon", iconName);
}

void CombinationsGoal::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelGoal::Deserialize(reader);
    reader.Read("failReason", failReason);
    reader.Read("icon", iconName);
}

bool CombinationsGoal::CopyFieldsFrom(const CombinationsGoal& from) {
    // A refusal by the base leaves failReason and iconName as they were.
    if (!LevelContent::CopyFieldsFrom(from)) return false;
    failReason = from.failReason;
    iconName = from.iconName;
    return true;
}

void CombinationsGoal::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelGoal::OnAddToSpace(target);
    // Both callbacks capture this, so they must not outlive the goal; HideAll or the destructor of
    // counters removes the listener that calls them.
    counters.Emit([this] { return IsComplete(); }, [this] { return GetCounterValue(); }, GoalIcons::Named(iconName));
    // Drops a listener left from an earlier entry, so a goal added twice still counts each match
    // once.
    Unsubscribe();
    if (!events || IsComplete()) return;
    subscribed = events;
    token = events->onMatchSoultion.Add([this](const std::shared_ptr<MatchThreeSolution>&) { OnMatchSoultion(); });
}

void CombinationsGoal::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    Unsubscribe();
    LevelGoal::OnRemoveFromSpace(target);
    counters.HideAll();
}

void CombinationsGoal::Unsubscribe() {
    // Removal goes through the events object the token came from, even if events has changed
    // since; token 0 means no listener, so a repeated call does nothing.
    if (subscribed && token) subscribed->onMatchSoultion.Remove(token);
    subscribed.reset();
    token = 0;
}

} // namespace KMatchThree::Core
