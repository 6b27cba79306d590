/*
 * Runs a change of board shape as one routine. It borrows the board, reduces the list of actions
 * to one set of slots to show and one to hide, and only then touches the slot registry. The slots
 * that come and go are drawn by short-lived bodies beside the board's own, so the two groups can
 * animate in parallel while the rest stays put. Slots taken off the board are parked in the
 * registry's hidden map, from which a later run can bring them back. Baking, refitting and gravity
 * follow once the animations are over.
 */
#include "game/render/layers/LayersControllerNode.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/levelscripts/field/BoardLoan.h"
#include "game/levelscripts/field/WaitTaskNode.h"
#include "game/render/body/SlotsBody.h"

#include <algorithm>
#include <utility>

namespace KMatchThree::Core {

using Korvane::Enumerator;
using Korvane::Utilities::int2;

namespace {

/// Entries by coordinate in the order they were added; the board's walks follow that order.
template <class V> class OrderedSet {
public:
    std::vector<std::pair<int2, V>> entries;
    bool Contains(int2 at) const {
        return std::any_of(entries.begin(), entries.end(), [at](const auto& entry) { return entry.first == at; });
    }
    // The first value added for a coordinate wins; a later one is dropped, so layers that overlap
    // don't make a slot appear or leave twice.
    void Add(int2 at, V value) {
        if (!Contains(at)) entries.emplace_back(at, std::move(value));
    }
    void Remove(int2 at) {
        std::erase_if(entries, [at](const auto& entry) { return entry.first == at; });
    }
    std::vector<int2> Coordinates() const {
        std::vector<int2> coordinates;
        for (const auto& entry : entries) coordinates.push_back(entry.first);
        return coordinates;
    }
};

/// Keeps the node among the gameplay's shuffle lockers for as long as the routine holds it.
class ShuffleLock {
public:
    ShuffleLock(const std::shared_ptr<LevelGameplay>& gameplay, const void* key) : owner(gameplay), key(key) {
        gameplay->shuffleLockers.push_back(key);
    }
    // A copy would take the key out of the list a second time, so copying is ruled out.
    ShuffleLock(const ShuffleLock&) = delete;
    ShuffleLock& operator=(const ShuffleLock&) = delete;
    ~ShuffleLock() { Release(); }
    // Takes out one entry for the key and forgets the gameplay, which makes a second call, such as
    // the destructor's after an early release, do nothing. The weak pointer covers a gameplay that
    // ended first.
    void Release() {
        if (const auto gameplay = owner.lock()) {
            const auto found = std::find(gameplay->shuffleLockers.begin(), gameplay->shuffleLockers.end(), key);
            if (found != gameplay->shuffleLockers.end()) gameplay->shuffleLockers.erase(found);
        }
        owner.reset();
    }

private:
    std::weak_ptr<LevelGameplay> owner;
    const void* key;
};

std::vector<int2> LiveCoordinates(const Slots& registry) {
    std::vector<int2> coordinates;
    for (const auto& [at, slot] : registry.all) coordinates.push_back(at);
    return coordinates;
}

/// A temporary body like the board's own, beside it, drawing the coordinates.
std::shared_ptr<SlotsBody> TemporaryBody(const Slots& registry, const std::shared_ptr<SlotsBody>& current,
                                         const std::vector<int2>& coordinates,
                                         const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    // Null means there is no body to animate with; the callers then leave out the background
    // animation but still change the registry.
    if (registry.bodyName().empty()) return nullptr;
    const auto body = Korvane::ContentManager::AssetManager::Emit<SlotsBody>(registry.bodyName(), context);
    if (!body) return nullptr;
    const auto transform = body->transform();
    // The new body goes under the parent of the current one, and the resets below give it a plain
    // local transform there before it draws its coordinates.
    transform->SetParent(current ? current->transform()->parent() : nullptr, false);
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalRotation(Engine::Quaternion::identity());
    transform->SetLocalScale(Engine::Vector3::one());
    body->Rebuild(coordinates);
    return body;
}

Enumerator ShowThenRedraw(std::shared_ptr<SlotsBody> shown, std::shared_ptr<SlotsBody> current,
                          std::shared_ptr<Slots> registry) {
    // The order hides the swap: the board's body is redrawn with the new slots before the
    // temporary one is killed, so the background has no gap. The live coordinates are read after
    // the animation, not when it is scheduled.
    Enumerator show = shown->Show();
    co_yield show;
    if (current) current->Rebuild(LiveCoordinates(*registry));
    shown->Kill();
}

Enumerator HideThenRemove(std::shared_ptr<SlotsBody> hidden) {
    Enumerator hide = hidden->Hide();
    co_yield hide;
    hidden->Kill();
}

} // namespace

void LayersControllerNode::LayerAction::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("ID", layerID);
    writer.Write("state", state);
}

void LayersControllerNode::LayerAction::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("ID", layerID);
    reader.Read("state", state);
}

void LayersControllerNode::Serialize(Korvane::Serialization::Writer& writer) const {
    ActionNode::Serialize(writer);
    writer.Write("layers", layers);
}

void LayersControllerNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    // Clearing first keeps a second read from piling up actions, and dropping null entries lets
    // the routine use each action without a check.
    layers.clear();
    for (auto& action : reader.ReadCollection<std::shared_ptr<LayerAction>>("layers"))
        if (action) layers.push_back(std::move(action));
}

Enumerator LayersControllerNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field || field->complete) co_return;
    const auto gameplay = WaitTaskNode::GameplayOf(field);
    const auto registry = field->slots;
    if (!gameplay || !registry) co_return;
    // Held from before the wait for the board, so shuffling stays locked while the shape is
    // changing. If the routine ends early, the destructor removes the entry.
    ShuffleLock lock(gameplay, this);
    BoardLoan loan(gameplay);
    Enumerator access = loan.WaitAccess();
    co_yield access;

    // The sets are filled after access is granted, so they describe the board as it is once
    // borrowed. While the actions are read the registry doesn't change.
    OrderedSet<std::shared_ptr<SlotInfo>> toShow;
    OrderedSet<std::shared_ptr<Slot>> toHide;
    // The design in the field's context comes first; the field's own level is the fallback.
    auto design = field->fieldContext->GetArgument<Level>();
    if (!design) design = field->level;
    if (design)
        for (const auto& action : layers) {
            const auto found = std::find_if(design->layers.begin(), design->layers.end(),
                                            [&](const auto& layer) { return layer && layer->ID == action->layerID; });
            // An action whose ID matches no layer is skipped whole, so an unknown layer under
            // OnlyThis doesn't empty the board.
            if (found == design->layers.end()) continue;
            const auto& layer = *found;
            // Starts over from "hide everything live", discarding what earlier actions collected;
            // the records below then take their own slots off that list. With A, B and C live and
            // a layer of B, C and D, A ends up to hide and D to show. Actions after this one add
            // to the result.
            if (action->state == LayerState::OnlyThis) {
                toHide.entries.clear();
                toShow.entries.clear();
                for (const auto& [at, slot] : registry->all) toHide.Add(at, slot);
            }
            for (const auto& record : layer->GetSlots(design)) {
                if (!record) continue;
                const int2 at = record->coordinate;
                const auto live = registry->FindSlot(at);
                switch (action->state) {
                case LayerState::Show:
                    if (!live) toShow.Add(at, record);
                    break;
                case LayerState::Hide:
                    if (live) toHide.Add(at, live);
                    break;
                case LayerState::OnlyThis:
                    if (live)
                        toHide.Remove(at);
                    else
                        toShow.Add(at, record);
                    break;
                }
            }
        }

    const auto current = std::dynamic_pointer_cast<SlotsBody>(registry->body);
    if (current) {
        // The board's body drops the leaving slots at once, because a temporary body draws them
        // during their animation. Slots to show aren't in the registry yet, so they are left out
        // too.
        std::vector<int2> staying;
        for (const auto& [at, slot] : registry->all)
            if (!toHide.Contains(at)) staying.push_back(at);
        current->Rebuild(staying);
    }

    std::vector<Enumerator> animations;
    if (!toShow.entries.empty()) {
        std::vector<std::pair<std::shared_ptr<Slot>, std::shared_ptr<SlotInfo>>> made;
        for (const auto& [at, record] : toShow.entries) {
            const auto back = registry->hidden.find(at);
            if (back != registry->hidden.end()) {
                // Hidden slots come back as they were, with their content.
                const auto slot = back->second;
                registry->hidden.erase(back);
                registry->all[at] = slot;
                Slot::NoteBoardChange();
                slot->enabled(true);
            } else if (const auto slot = field->CreateSlot(*record)) {
                made.emplace_back(slot, record);
            }
        }
        // Filling waits until all the new slots have been created. Slots brought back from the
        // hidden map aren't in this list, so their content isn't filled again.
        for (const auto& [slot, record] : made) field->FillSlot(slot, *record);
        if (const auto shown = TemporaryBody(*registry, current, toShow.Coordinates(), field->fieldContext))
            animations.push_back(ShowThenRedraw(shown, current, registry));
    }
    if (!toHide.entries.empty()) {
        // Moving the slot between the maps keeps it alive with its content and ends its part in
        // the live board before the animation starts.
        for (const auto& [at, slot] : toHide.entries) {
            registry->all.erase(at);
            registry->hidden[at] = slot;
        }
        Slot::NoteBoardChange();
        if (const auto hidden = TemporaryBody(*registry, current, toHide.Coordinates(), field->fieldContext))
            animations.push_back(HideThenRemove(hidden));
        for (const auto& [at, slot] : toHide.entries) animations.push_back(slot->Hiding());
    }
    // The backgrounds and the slots' own hiding run together, and the routine goes on after the
    // whole group. With nothing to animate it goes straight on.
    if (!animations.empty()) {
        Enumerator all = Korvane::Coroutines::CoroutineExtensions::Parallel(std::move(animations));
        co_yield all;
    }

    registry->Bake(false);
    // Shuffling is allowed again before the refit starts; the board itself stays borrowed until
    // the end.
    lock.Release();
    Enumerator refit = field->RefreshPositionSmooth();
    co_yield refit;

    // Gravity is queued and the output pushed while the loan still stands, and the board is handed
    // back last.
    gameplay->NextTask<GravityTask>();
    Push(outputPort, With(field));
    loan.Return();
}

} // namespace KMatchThree::Core
