/*
 * Builds a playable board from a level design, runs its routines and takes it down again.
 * BuildStage sets up colours, play mode and physics first, then makes the slots, fills them and
 * adds the extensions, pausing between steps when its budget says so. Whatever joins the board
 * passes through Enter, which hands it the space, the field, a random stream and the simulation
 * mode before its own hook runs. The field context is the shared lookup through which these parts
 * find each other, so the order in which they are added matters.
 */
#include "game/board/field/Field.h"
#include "game/board/field/FieldBoosterHooks.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/guards/DelayedAccess.h"
#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/values/AreaMarks.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/localization/LocalizedText.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/board/chips/Chip.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/content/LevelContent.h"
#include "game/board/design/SlotBlockType.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <cmath>
#include <vector>

namespace KMatchThree {
namespace {

using Korvane::Serialization::ISerializableExtensions::Clone;
using Korvane::Utilities::int2;

// A content not yet on the board joins the board's context; one already there takes no draw.
bool Admit(Korvane::ContentManager::LiveContext& context, const std::shared_ptr<Core::LevelContent>& content) {
    return content && context.Add(content, true);
}

// One highlighter serves every field of the process. It is empty until SetHighlighter is called,
// so callers test it before use.
Field::Highlighter& InstalledHighlighter() {
    static Field::Highlighter highlighter;
    return highlighter;
}

} // namespace

// Construction takes two steps because the context needs a shared pointer to the field, which does
// not exist inside the constructor. Without a level space, the space and its time are left out of
// the context.
std::shared_ptr<Field> Field::Create(std::shared_ptr<Core::Level> design,
                                     const std::shared_ptr<Korvane::Spaces::Space>& levelSpace) {
    auto field = std::make_shared<Field>(std::move(design), levelSpace);
    field->fieldContext->SetArgument<Field>(field);
    field->fieldContext->SetArgument<Core::Level>(field->level);
    if (levelSpace) {
        if (levelSpace->time) field->fieldContext->SetArgument<Korvane::Spaces::SpaceTime>(levelSpace->time);
        field->fieldContext->SetArgument<Korvane::Spaces::Space>(levelSpace);
    }
    field->fieldContext->SetArgument<LevelEvents>(field->events);
    field->SetSimulation(std::make_shared<Core::GeneralPuzzleSimulation>());
    return field;
}

Field::Field(std::shared_ptr<Core::Level> design, const std::shared_ptr<Korvane::Spaces::Space>& levelSpace)
    : coroutine(std::make_shared<Korvane::Coroutines::CoroutineCore>()), spaceOfLevel(levelSpace) {
    level = design ? std::move(design) : std::make_shared<Core::Level>();
    // A seed of 0 stands for no fixed seed. The replacement is written into the design itself, so
    // another field built from the same design object starts from the same seed.
    if (level->randomSeed == 0) level->randomSeed = Korvane::Utilities::KRandom::main()->Seed();
    boardSeed = level->randomSeed;
    random(std::make_shared<Korvane::Utilities::KRandom>(boardSeed));
    fieldContext = Korvane::ContentManager::LiveContext::Create("LevelField");
    events = std::make_shared<LevelEvents>();
    nullSlotBlockingType = level->nullSlotBlockingType;
}

// Logs the reason and keeps it in buildFailure. It does not stop the build by itself: BuildStage
// has to return after each call.
bool Field::Fail(std::string reason) {
    Engine::Debug::LogError("The level cannot be built: " + reason);
    buildFailure = std::move(reason);
    return false;
}

// Every early return leaves built false, the reason in buildFailure and the root inactive. Only a
// run that reaches the end shows the board.
Korvane::Enumerator Field::BuildStage() {
    built = false;
    buildFailure.reset();
    // The build can spread over several passes, so the root stays inactive until the end and a
    // half-filled board is not shown.
    if (root) root->gameObject()->SetActive(false);
    const auto budget = std::make_shared<Korvane::Utilities::DelayedAccess>(
        buildBudget, Korvane::Utilities::DelayedAccess::AccessMoment::Delayed);
    const auto target = levelSpace();

    // The script has to be in the level space's context before the build starts, since the colour
    // settings come from it.
    const auto script = target ? target->context()->GetArgument<Core::LevelScriptBase>() : nullptr;
    if (!script) {
        Fail("the level space holds no level script");
        co_return;
    }
    fieldContext->SetArgument<Core::LevelScriptBase>(script);

    if (!script->colorSettings) {
        Fail("the level \"" + script->ID.value_or("") + "\" has no colour settings");
        co_return;
    }
    // The settings are copied because a missing palette is filled in and Initialize is run on
    // them; the script's own settings stay as they were for the next start.
    const auto colors = Clone(script->colorSettings);
    if (!colors->colorPalette) colors->colorPalette = Clone(Core::LevelContent::GetDefault<Core::ItemColorPalette>());
    if (!colors || !colors->colorPalette) {
        Fail("there is no colour palette for the level \"" + script->ID.value_or("") + "\"");
        co_return;
    }
    colors->Initialize();
    // The colours enter the context before the play mode and the pieces, so content added later
    // can look them up while it joins.
    fieldContext->SetArgument<Core::LevelColorSettings>(colors);
    AddContent(colors->colorPalette);

    const auto modeID = level->gamePlay;
    std::shared_ptr<Core::LevelContent> modePrototype;
    // Both tests are needed: an item with the right ID that is not a play mode is passed over. The
    // first match wins.
    for (const auto& item : Core::LevelContent::storage().items())
        if (item && item->ID() == modeID && std::dynamic_pointer_cast<Core::ILevelGameplay>(item)) {
            modePrototype = item;
            break;
        }
    if (!modePrototype) {
        Fail("the play mode \"" + modeID + "\" is not in the content catalogue");
        co_return;
    }
    // The catalogue item is a prototype shared by all boards, so this board plays with its own
    // copy.
    const auto mode = Clone(modePrototype);
    gameplay = std::dynamic_pointer_cast<Core::ILevelGameplay>(mode);
    if (!gameplay) {
        Fail("the play mode \"" + modeID + "\" cannot be copied");
        co_return;
    }
    // The blocking type is set before the mode joins the board, so that it is already in place
    // when the mode's hook runs.
    gameplay->SetNullSlotBlockingType(nullSlotBlockingType);
    AddContent(mode);
    // The registry is looked up only now because the play mode is expected to have put it into the
    // context while joining. Slot creation below depends on it.
    slots = fieldContext->GetArgument<Core::Slots>();
    if (!slots) {
        Fail("the play mode \"" + modeID + "\" made no slot registry");
        co_return;
    }
    // The registry gets its area before the first slot is made.
    slots->fieldArea = Area();

    const auto physicPrototype = Core::LevelContent::GetItem<Core::ChipPhysic>(level->physic);
    if (!physicPrototype) {
        Fail("the chip physics \"" + level->physic + "\" is not in the content catalogue");
        co_return;
    }
    AddContent(Clone(physicPrototype));

    AddContent(std::make_shared<Core::ChipGeneratorController>());

    const auto layer = level->DefaultLayer();
    if (!layer) {
        Fail("the field design has no default layer");
        co_return;
    }

    // This pass makes bare slots only. Filling waits for the next pass, so every slot of the
    // default layer exists before the first piece is placed.
    for (const auto& record : level->slots) {
        if (!record || !layer->Contains(*level, *record)) continue;
        if (!CreateSlot(*record)) continue;
        // The routine can pause here with only part of the slots made. Skipped records never reach
        // this line, so they cause no pause.
        if (budget->GetAccess()) co_yield nullptr;
    }

    // The blocking table is rebuilt from the design before any piece is placed; records without a
    // coordinate are left out.
    slots->allBlockingType.clear();
    for (const auto& record : level->slotBlockingTypes)
        if (record && !record->coordinate.IsNull())
            slots->allBlockingType.emplace(record->coordinate, record->blockingType);

    // One record per coordinate fills its slot: a second record of a taken coordinate is ignored.
    Korvane::Utilities::AreaMarks filled(Area());
    // The default layer is not asked again: a record whose coordinate got no slot is dropped by
    // the lookup. The coordinate is marked as taken only once a slot was found.
    for (const auto& record : level->slots) {
        if (!record || record->coordinate.IsNull()) continue;
        const auto slot = slots->FindSlot(record->coordinate);
        if (!slot || !filled.Take(record->coordinate)) continue;
        FillSlot(slot, *record);
        if (budget->GetAccess()) co_yield nullptr;
    }

    // Runs once the slots, their blocking types and their pieces are all in place, and before the
    // extensions, which therefore join a baked board.
    slots->FirstBake();

    for (const auto& record : level->extensions) {
        if (!record || !record->Reference) continue;
        const auto extension = Clone(record->Reference);
        if (!extension) continue;
        // The design's values are applied before the extension joins, so its hook already sees
        // them.
        extension->ApplyDesign(*record);
        AddContent(extension);
        if (budget->GetAccess()) co_yield nullptr;
    }

    if (root) root->gameObject()->SetActive(true);
    // Clicks are measured in the root's coordinates, so they follow the board's own transform.
    if (target) target->clickables.SetCoordinateSystem(root);
    built = true;
}

// Without a play mode, as after a build that failed early, this does nothing.
void Field::Start() {
    if (gameplay) gameplay->Start();
}

void Field::UpdateFrame(Korvane::Jobs::Updater&) {
    coroutine->Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
}

// Time advances before the routines, so a routine stepped here already sees the new time.
void Field::ForceUpdate() {
    if (const auto target = levelSpace(); target && target->time) target->time->Update();
    coroutine->Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
}

// The mode is stored before anyone is told, so a listener that asks the field gets the new one.
// Content that joins later receives it in Enter.
void Field::SetSimulation(std::shared_ptr<Core::PuzzleSimulation> mode) {
    simulation = std::move(mode);
    for (const auto& sensitive : fieldContext->GetAll<IPuzzleSimulationSensitive>())
        sensitive->OnChangeSimulation(simulation);
}

// Display-only content draws its stream from a separate source, so adding or leaving out
// decoration does not shift the streams that gameplay content gets. Content refused by Admit takes
// no stream at all.
void Field::AddContent(const std::shared_ptr<Core::LevelContent>& content) {
    if (!Admit(*fieldContext, content)) return;
    Enter(content, content->IsDisplayOnly() ? DisplayRandom()->NewRandom() : random()->NewRandom());
}

// Gameplay content gets a stream named by the key instead of the next unnamed one. Display-only
// content ignores the key.
void Field::AddShownContent(const std::shared_ptr<Core::LevelContent>& content, std::string_view key) {
    if (!Admit(*fieldContext, content)) return;
    Enter(content, content->IsDisplayOnly() ? DisplayRandom()->NewRandom() : random()->NewRandom(key));
}

// Content that already carries a stream keeps it; content without one is added the ordinary way.
void Field::AddGeneratedContent(const std::shared_ptr<Core::LevelContent>& content) {
    if (!content || !content->random()) return AddContent(content);
    if (Admit(*fieldContext, content)) Enter(content, content->random());
}

// The order is a contract: space, field, stream and simulation are set before OnAddToSpace, so the
// hook can use all of them. Listeners of the space are told after the hook, and the content is
// enabled after that.
void Field::Enter(const std::shared_ptr<Core::LevelContent>& content,
                  std::shared_ptr<Korvane::Utilities::KRandom> stream) {
    const auto target = levelSpace();
    content->space(target);
    content->field(std::static_pointer_cast<Field>(shared_from_this()));
    content->random(std::move(stream));
    content->OnChangeSimulation(simulation);
    content->OnAddToSpace(target);
    if (target) target->onAddItem.Invoke(content);
    content->enabled(true);
    // Checked after the hooks, so a body made during them is put under the board's root as well.
    if (content->body && root) {
        const auto transform = content->body->transform();
        transform->SetParent(root, false);
        transform->SetLocalPosition({});
        transform->SetLocalRotation(Engine::Quaternion::identity());
        transform->SetLocalScale({1, 1, 1});
    }
}

// Made on first need from the board's stream and then kept, so all display-only content of this
// field shares one source.
const std::shared_ptr<Korvane::Utilities::KRandom>& Field::DisplayRandom() {
    if (!displayRandom) displayRandom = random()->NewRandom(std::string("DisplayOnly"));
    return displayRandom;
}

// Content that belongs to another space is left alone. The steps mirror Enter: the content is
// disabled and its hook runs while it still knows its space and field, and only then does it
// forget them.
void Field::RemoveContent(const std::shared_ptr<Core::LevelContent>& content) {
    const auto target = levelSpace();
    if (!content || content->space() != target) return;
    // A content being killed has already left its space and context; it only forgets them.
    if (fieldContext->Contains(std::static_pointer_cast<Korvane::ContentManager::ILiveContexted>(content))) {
        content->enabled(false);
        content->OnRemoveFromSpace(target);
        fieldContext->Remove(content);
    }
    content->space(nullptr);
    content->field(nullptr);
}

std::shared_ptr<Core::Slot> Field::CreateSlot(const Core::SlotInfo& record) {
    // A null result covers a missing registry, a missing coordinate and a coordinate already
    // taken; an existing slot is never replaced.
    if (!slots || record.coordinate.IsNull() || slots->all.contains(record.coordinate)) return nullptr;
    // The board's grids (the matching's overlap mask among them) span the design's area only.
    if (level && !Area().Contains(record.coordinate)) {
        Engine::Debug::LogError("The slot at (" + std::to_string(record.coordinate.X()) + ", " +
                                std::to_string(record.coordinate.Y()) + ") lies outside the board of " +
                                std::to_string(level->width()) + " by " + std::to_string(level->height()) +
                                " and is left out");
        return nullptr;
    }
    // A level start makes all the board's slots in one burst and its end frees them together: their blocks wait in the
    // routine lists of their size for the next start instead of going through the heap.
    auto slot = std::allocate_shared<Core::Slot>(Korvane::Coroutines::RoutineAllocator<Core::Slot>{});
    // Coordinate and position are set and the slot is registered before AddContent, so its hook
    // can already find it on the board.
    slot->coordinate = record.coordinate;
    slot->position(Core::Slot::PositionOf(record.coordinate));
    slots->all[record.coordinate] = slot;
    AddContent(slot);
    return slot;
}

// Each record yields its own clone, and a record that is not slot content is skipped without
// stopping the rest. A null slot is accepted and nothing happens.
void Field::FillSlot(const std::shared_ptr<Core::Slot>& slot, Core::SlotInfo& record) {
    if (!slot) return;
    // Kind casts: a board's every record asks the same few classes, which the runtime's cast walks by name each time.
    // The records are read in place: what a piece does as it joins the board never touches the design.
    record.VisitContent([&](const std::shared_ptr<Core::ContentInfo>& info) {
        if (!Korvane::IsKind<Core::SlotContent>(info->Reference.get())) return;
        const auto piece = Korvane::KindPointerCast<Core::SlotContent>(
            Korvane::Serialization::ISerializableExtensions::CloneObject(*info->Reference));
        if (!piece) return;
        // The piece takes its design values and the slot's position first, then joins the board,
        // and only then the slot, which thus receives a piece that already has its field and
        // stream.
        piece->ApplyDesign(*info);
        piece->position(slot->position());
        AddContent(piece);
        slot->AddContent(piece);
    });
}

// When CreateSlot refuses the record, nothing is filled and the result is null.
std::shared_ptr<Core::Slot> Field::CreateAndFillSlot(Core::SlotInfo& record) {
    auto slot = CreateSlot(record);
    FillSlot(slot, record);
    return slot;
}

Korvane::Utilities::area Field::Area() const { return level->Area(); }

// Without an interaction layer there is no restriction and every slot can be used.
bool Field::IsInteractable(const Core::Slot& slot) const {
    return !interactionLayer || interactionLayer->Contains(*level, slot.coordinate);
}

// Likewise, without a highlighted layer every slot counts as highlighted.
bool Field::IsHighlightedSlot(const Core::Slot& slot) const {
    return !highlightedLayer || highlightedLayer->Contains(*level, slot.coordinate);
}

// Counts design records of the layer, not live slots. With no layer the result is 0, although no
// slot is restricted then.
std::int32_t Field::interactionLayerCount() const {
    if (!interactionLayer) return 0;
    std::int32_t count = 0;
    for (const auto& record : interactionLayer->GetSlots(level)) {
        (void)record;
        ++count;
    }
    return count;
}

// The offset is not normalised, so the push is zero at the centre, grows to its peak at a third of
// the reach and fades to zero at the edge. Offset (3, 4) with reach 10 and force 2 gives distance
// 5, falloff 0.5, scale 0.5 and an impulse of (1.5, 2).
Engine::Vector2 Field::ExplosionImpulse(Engine::Vector2 offset, float reach, float force) {
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (reach <= 0 || distance > reach) return {};
    const float falloff = (reach - distance) / reach;
    const float scale = force * falloff * falloff;
    return {offset.x * scale, offset.y * scale};
}

void Field::Explode(Engine::Vector2 centre, const std::shared_ptr<const Core::ExplosionParameters>& parameters) {
    if (!parameters || !simulation || !simulation->AllowEffects() || !slots) return;
    // The radius is scaled by the slot spacing so that it can be compared with distances between
    // positions.
    const float reach = parameters->radius * Core::Slot::Offset;
    for (const auto& [coordinate, slot] : slots->all) {
        // Only a slot's current content is looked at, so a chip is left out while something else
        // is current in its slot.
        if (!slot || !std::dynamic_pointer_cast<Core::Chip>(slot->currentContent)) continue;
        const auto pushed = std::dynamic_pointer_cast<IExplosionPushed>(slot->currentContent);
        if (!pushed) continue;
        const Engine::Vector2 at = slot->currentContent->position();
        const Engine::Vector2 offset{at.x - centre.x, at.y - centre.y};
        if (std::sqrt(offset.x * offset.x + offset.y * offset.y) > reach) continue;
        pushed->AddImpuls(ExplosionImpulse(offset, reach, parameters->force));
    }
}

// Purely visual: it is skipped when the simulation forbids effects, when the play mode names no
// highlighter asset or when none is installed.
void Field::Highlight(const std::vector<std::shared_ptr<Core::Slot>>& group, const std::shared_ptr<Core::Slot>& centre,
                      const Core::ItemColorInfo& color) {
    if (!simulation || !simulation->AllowEffects() || !gameplay || !centre) return;
    const std::string asset = gameplay->slotHighlighter();
    if (asset.empty() || !InstalledHighlighter()) return;
    InstalledHighlighter()(std::static_pointer_cast<Field>(shared_from_this()), asset, group, centre, color);
}

// Replaces the highlighter for all fields at once; an empty function switches highlighting off.
void Field::SetHighlighter(Highlighter highlighter) { InstalledHighlighter() = std::move(highlighter); }

// Ends at once when the scene has no tagged object or no label under it. Otherwise the routine
// lasts as long as the message is shown.
Korvane::Enumerator Field::Feedback(std::shared_ptr<Korvane::Localizations::LocalizedText> text) {
    const auto object = Korvane::Utilities::ObjectTag::Get("Feedback");
    if (!object) co_return;
    const auto label = object->GetComponentInChildren<Engine::UI::Label>(true);
    if (!label) co_return;
    // A null text clears the label instead of leaving the previous message.
    label->SetText(text ? text->GetText() : std::string());
    if (const auto clips = object->GetComponent<Korvane::ContentAnimator>()) {
        Korvane::Enumerator show = clips->PlayAndWait("Show");
        co_yield show;
        co_return;
    }
    // Without an animator the message is held for one second of the space's time; a space without
    // time ends the routine directly.
    const auto target = levelSpace();
    if (!target || !target->time) co_return;
    Korvane::Enumerator wait = target->time->Wait(1.0f);
    co_yield wait;
}

void Field::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnAddToSpace(target);
    const auto object = Engine::GameObject::Create("Field");
    root = object->transform();
    if (target && target->root) root->SetParent(target->root, false);
    root->SetLocalPosition({});
    root->SetLocalRotation(Engine::Quaternion::identity());
    root->SetLocalScale({0, 0, 0});
    if (target && target->context()) {
        // The callback may run after the field is gone, so it holds the field weakly and does
        // nothing in that case.
        const std::weak_ptr<Field> self = std::static_pointer_cast<Field>(shared_from_this());
        Korvane::Enumerator catching = target->context()->Catch<Korvane::Spaces::SpaceCamera>(
            [self](std::shared_ptr<Korvane::Spaces::SpaceCamera> found) {
                if (const auto field = self.lock()) field->camera = std::move(found);
            });
        (void)catching;
    }
}

// The order matters: clicks go first, then the pieces, then the context, and after them the
// routines and the scene object.
void Field::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnRemoveFromSpace(target);
    FieldBoosterHooks::ClearBoosterLists();
    // The board leaves as a whole: its pieces die before their slots, or every slot would start a hide routine for
    // each of its pieces on a board that is going away, only for the routines to be cleared below.
    if (slots) {
        // The slots are copied out so that the teardown does not walk the registry's own map while
        // things are dying.
        std::vector<std::shared_ptr<Core::Slot>> leaving;
        leaving.reserve(slots->all.size());
        for (const auto& entry : slots->all) leaving.push_back(entry.second);
        // Every slot would leave the space's clicks on its own, in the order it joined: from the front of the list,
        // moving all the entries behind it each time. The board leaves as a whole, so its slots leave the clicks
        // together, before any piece or slot dies.
        if (target) {
            std::vector<std::shared_ptr<Korvane::Controls::ICastable>> castables;
            castables.reserve(leaving.size());
            for (const auto& slot : leaving)
                if (slot && slot->space() == target) castables.push_back(slot);
            target->clickables.RemoveEach(std::move(castables));
        }
        // Each slot's pieces as they are when its turn comes, gathered into one list that every slot reuses.
        std::vector<std::shared_ptr<Core::SlotContent>> dying;
        for (const auto& slot : leaving) {
            if (!slot) continue;
            // The pieces are copied before they are killed, because a dying piece may change the
            // slot's stacks.
            for (const auto& stack : slot->content) dying.insert(dying.end(), stack.second.begin(), stack.second.end());
            Korvane::ContentManager::LiveContext::KillEach(dying);
            dying.clear();
        }
    }
    fieldContext->Destroy();
    // Cleared after the context is destroyed, so routines started by dying content are dropped
    // too.
    coroutine->Clear();
    if (root) Engine::GameObject::Destroy(root->gameObject());
    root.reset();
}

} // namespace KMatchThree
