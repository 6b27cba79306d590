/*
 * Counts board pieces toward a goal, either up to a number or until none is left. Destruction and
 * goal-hit events both lead to OnStartDestroying, which credits the piece at once or sends it on a
 * flight that credits it on landing. A counted goal then raises its own number, while a
 * collect-all goal recounts the board when asked. OnAddToSpace resets the progress and subscribes;
 * completion drops part of the subscriptions and leaving the space drops the rest.
 */
#include "game/levelscripts/goals/CollectionGoal.h"

#include "game/levelscripts/goals/GoalIcons.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/types/KindCast.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/tasks/WaitTask.h"
#include "game/levelscripts/goals/CollectingFlight.h"
#include "game/levelscripts/views/GoalCounter.h"

namespace KMatchThree::Core {

bool CollectionGoal::IsValidContent(const SlotContent& content) const {
    if (!content.slotModule || !content.slotModule->HasSlot()) return false;
    // A destroyable piece stops counting as soon as its destruction begins, so the remaining
    // amount falls before the piece is gone from the board.
    if (Korvane::IsKind<IDestroyable>(&content) && (content.destroying || content.destroyed)) return false;
    return ContentFilter(content);
}

std::int32_t CollectionGoal::CountValidContent() const {
    const auto live = context();
    if (!live) return 0;
    return live->Count<SlotContent>([this](const std::shared_ptr<SlotContent>& item) { return IsValidContent(*item); });
}

bool CollectionGoal::IsComplete() const {
    // Once reached, completion stays, even if matching pieces appear on the board later;
    // OnAddToSpace resets it. Asking is not free of effects: the call that first finds the goal
    // complete also drops subscriptions, which is why those members are mutable.
    if (isComplete) return true;
    isComplete = all ? CountValidContent() == 0 : collected >= count;
    // Goal hits still arrive after completion, so the pieces that count per hit hear onEndGoal again.
    if (isComplete) Unsubscribe(true);
    return isComplete;
}

// The counted amount does not fall below 0 for a count of 0 or more, because Collect stops at
// count.
std::int32_t CollectionGoal::GetCounterIntValue() const { return all ? CountValidContent() : count - collected; }

std::int32_t CollectionGoal::RateSlot(const std::shared_ptr<Slot>& slot) {
    if (!slot || IsComplete()) return 0;
    const auto& content = slot->currentContent;
    if (!content || !content->IsAlive() || !Korvane::IsKind<IDestroyable>(content.get()) || !ContentFilter(*content))
        return 0;
    return 10;
}

void CollectionGoal::OnStartDestroying(const std::shared_ptr<SlotContent>& content,
                                       const std::shared_ptr<HitContext>&) {
    if (!content || !ContentFilter(*content)) return;
    // Raised before any flight, while collected waits for the landing: with count 10, four pieces
    // landed and three in the air, getCount is 7, collected is 4 and the counter shows 6.
    ++getCount;
    const auto destination = counters.Destination();
    // A true result means that the flight's onComplete will credit the piece, so crediting it here
    // as well would count it twice.
    if (Fly(content, destination)) return;
    if (destination) destination->PlayGet();
    Collected(*content);
}

void CollectionGoal::Collected(const SlotContent& content) {
    // A collect-all goal has no number to raise; the refresh alone makes its counters recount the
    // board.
    if (!all) Collect(content);
    RefreshCounters();
}

bool CollectionGoal::Fly(const std::shared_ptr<SlotContent>& content, const std::shared_ptr<GoalCounter>& destination) {
    if (collectingEffect.empty() || !content->useGoalAni || !destination || !destination->icon || !content->body)
        return false;
    const auto bodyObject = content->body->gameObject();
    const auto iconObject = destination->icon->gameObject();
    if (!bodyObject || !iconObject) return false;
    const Engine::Vector3 start = bodyObject->transform()->position();
    const Engine::Vector3 end = iconObject->transform()->position();
    const auto lock = std::make_shared<FlightLock>(context());
    const std::weak_ptr<GoalCounter> weakCounter = destination;
    // The callbacks hold the goal and the counter weakly, so a flight does not keep them alive
    // after the level is left. The piece is held strongly, because its ID is still needed on
    // landing.
    const std::weak_ptr<CollectionGoal> weakGoal = std::static_pointer_cast<CollectionGoal>(shared_from_this());
    CollectingFlight::Actions actions;
    actions.destinationPoint = {end.x, end.y};
    actions.setupBody = [lock, content](const std::shared_ptr<Engine::GameObject>& effectBody) {
        // The turn is held just for a flight that has a picture to show.
        if (ShowPieceIcon(effectBody, *content)) lock->Take();
    };
    actions.onEvent = [weakCounter] {
        if (const auto counter = weakCounter.lock()) counter->PlayGet();
    };
    actions.onComplete = [lock, weakGoal, content] {
        // Released before the goal is looked up, so the turn is freed even when the goal is gone.
        lock->Release();
        if (const auto goal = weakGoal.lock(); goal && goal->IsAlive()) goal->Collected(*content);
    };
    const auto effect = CollectingFlight::Emit(space(), collectingEffect, {start.x, start.y},
                                               bodyObject->transform()->lossyScale().x, std::move(actions));
    // The effect is known only after Emit returns, so a lock taken in setupBody starts being
    // watched here.
    lock->Follow(effect);
    return effect && effect->IsAlive();
}

bool CollectionGoal::ShowPieceIcon(const std::shared_ptr<Engine::GameObject>& effectBody, const SlotContent& content) {
    const auto iconOf =
        [](const std::shared_ptr<Engine::GameObject>& object) -> std::shared_ptr<Engine::SpriteRenderer> {
        const auto child = object ? object->transform()->Find("Icon") : nullptr;
        return child ? child->gameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
    };
    const auto target = iconOf(effectBody);
    if (!target) return false;
    // A coloured piece's own picture tells its colour; the mini icon would not.
    if (!content.miniIcon.empty() && !dynamic_cast<const IColored*>(&content)) {
        const auto mini = GoalIcons::Named(content.miniIcon);
        // A mini icon that cannot be found ends the attempt; the piece's own picture is not tried
        // instead.
        if (!mini) return false;
        target->SetSprite(mini);
        return true;
    }
    const auto source = content.body ? iconOf(content.body->gameObject()) : nullptr;
    if (!source || !source->sprite()) return false;
    target->SetSprite(source->sprite());
    target->SetColor(source->color());
    return true;
}

void CollectionGoal::Collect(const SlotContent& content) {
    // The number stops at count, but the event below is raised for further credits too: with count
    // 3, the third and the fourth piece both raise onEndGoal.
    if (collected < count) ++collected;
    if (IsComplete() && events) events->onEndGoal.Invoke(content.ID());
}

std::vector<std::type_index> CollectionGoal::GetVariblesTypes() const {
    auto types = LevelGoal::GetVariblesTypes();
    types.emplace_back(typeid(CollectionSizeVariable));
    return types;
}

void CollectionGoal::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    if (const auto* size = dynamic_cast<const CollectionSizeVariable*>(&variable)) {
        count = size->colcount;
        all = size->colall;
        return;
    }
    LevelGoal::SetupVariable(variable);
}

void CollectionGoal::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelGoal::Serialize(writer);
    writer.Write("failReason", failReason);
    writer.Write("collectingEffect", collectingEffect);
}

void CollectionGoal::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelGoal::Deserialize(reader);
    reader.Read("failReason", failReason);
    reader.Read("collectingEffect", collectingEffect);
}

bool CollectionGoal::CopyFieldsFrom(const CollectionGoal& from) {
    if (!LevelContent::CopyFieldsFrom(from)) return false;
    failReason = from.failReason;
    collectingEffect = from.collectingEffect;
    return true;
}

void CollectionGoal::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelGoal::OnAddToSpace(target);
    collected = 0;
    getCount = 0;
    isComplete = false;
    // These callbacks capture the goal by bare pointer, so the goal must outlive their use by the
    // counters.
    counters.Emit([this] { return IsComplete(); }, [this] { return GetCounterValue(); }, GoalIcons::Named(IconName()),
                  [this](const std::shared_ptr<GoalCounter>& counter) { OnCounterCreated(counter); });
    // Clears what an earlier add left, including a goal-hit subscription kept after completion;
    // otherwise a goal added again would credit a hit twice.
    Unsubscribe(false);
    if (!events) return;
    // Keeps the very events object the tokens belong to, so that they are removed from it even if
    // events changes.
    subscribed = events;
    destroyingToken = events->onStartDestroying.Add(
        [this](const std::shared_ptr<SlotContent>& content, const std::shared_ptr<HitContext>& hit) {
            OnStartDestroying(content, hit);
        });
    goalHitToken = events->OnHitUpdateGoal.Add(
        [this](const std::shared_ptr<SlotContent>& content, const std::shared_ptr<HitContext>& hit) {
            OnStartDestroying(content, hit);
        });
    // The size variable must be set by now, since all decides whether tasks are listened to.
    if (!all || SetupFromBoard()) return;
    taskToken = events->onStartTask.Add([this](const std::shared_ptr<LevelGameplayTask>& task) { OnStartTask(task); });
}

void CollectionGoal::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    Unsubscribe(false);
    LevelGoal::OnRemoveFromSpace(target);
    counters.HideAll();
}

void CollectionGoal::RefreshCounters() { Korvane::UI::UIRefresh::Invoke(); }

void CollectionGoal::OnStartTask(const std::shared_ptr<LevelGameplayTask>& task) {
    // The number of matching pieces can change without a credit to this goal, so a collect-all
    // counter is refreshed when the board comes to rest.
    if (all && std::dynamic_pointer_cast<WaitTask>(task)) RefreshCounters();
}

void CollectionGoal::Unsubscribe(bool keepGoalHits) const {
    if (!subscribed) return;
    if (destroyingToken) subscribed->onStartDestroying.Remove(destroyingToken);
    if (taskToken) subscribed->onStartTask.Remove(taskToken);
    destroyingToken = taskToken = 0;
    // Returns with subscribed still set, because the remaining goal-hit token needs it. A later
    // full call finds the other two tokens at 0 and removes just that one.
    if (keepGoalHits) return;
    if (goalHitToken) subscribed->OnHitUpdateGoal.Remove(goalHitToken);
    goalHitToken = 0;
    subscribed.reset();
}

} // namespace KMatchThree::Core
