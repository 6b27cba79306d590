/*
 * Replaces randomly chosen default chips with power-ups while the turn pipeline lends out the
 * board. The kinds are looked up in the catalogue before the board is borrowed, and the target
 * slots are collected only once access is granted. The replacements then run one by one, and a
 * matching task is lined up before the board goes back and the field is pushed on.
 */
#include "game/levelscripts/field/EmitBombsNode.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/KRandom.h"
#include "framework/core/values/KRandomExtensions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/content/LevelContent.h"
#include "game/board/field/Field.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/board/tags/SlotTag.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/levelscripts/field/BoardLoan.h"
#include "game/levelscripts/field/WaitTaskNode.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

using Korvane::Utilities::KRandomExtensions;

// Walks the catalogue, not the list, so a repeated ID adds no weight: with "a", "a" and "b" listed
// and one prototype for each, two kinds come back. IDs that are unknown or belong to something
// other than a power-up are ignored.
std::vector<std::shared_ptr<BombChipBase>> PowerUps(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<BombChipBase>> found;
    for (const auto& item : LevelContent::storage().items()) {
        auto bomb = std::dynamic_pointer_cast<BombChipBase>(item);
        if (bomb && std::find(ids.begin(), ids.end(), bomb->ID()) != ids.end()) found.push_back(std::move(bomb));
    }
    return found;
}

bool IsTarget(const Slot& slot, const std::string& tag) {
    const auto chip = std::dynamic_pointer_cast<Chip>(slot.GetCurrentContent());
    if (!chip || !chip->IsDefault()) return false;
    if (tag.empty()) return true;
    // Looked for among all the slot's pieces: the tag need not be the slot's first modifier, and a
    // catalogue without a tag prototype knows no stack for it.
    for (const auto& piece : slot.GetAllContent())
        if (const auto slotTag = std::dynamic_pointer_cast<SlotTag>(piece); slotTag && slotTag->HasTag(tag))
            return true;
    return false;
}

} // namespace

Korvane::Enumerator EmitBombsNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field || field->complete) co_return;
    const auto random = field->random()->NewRandom("Node" + std::to_string(ID));
    const auto kinds = PowerUps(bombs);
    // With nothing to draw from, the board is never borrowed; the field is passed on after one
    // step, so the graph still continues.
    if (kinds.empty()) {
        co_yield nullptr;
        Push(outputPort, With(field));
        co_return;
    }
    const auto gameplay = WaitTaskNode::GameplayOf(field);
    if (!gameplay) co_return;
    BoardLoan loan(gameplay);
    Korvane::Enumerator access = loan.WaitAccess();
    co_yield access;

    // Collected after the wait, because chips can move or vanish until the pipeline hands over the
    // board.
    std::vector<std::shared_ptr<Slot>> targets;
    if (gameplay->slots)
        for (const auto& [coordinate, slot] : gameplay->slots->all)
            if (slot && IsTarget(*slot, tag)) targets.push_back(slot);
    // The count is an upper limit, and the loop also ends when no target is left. With a count of
    // 0 nothing is replaced, yet the matching step and the push below still happen.
    for (std::int32_t made = 0; made < count && !targets.empty(); ++made) {
        const auto slot = KRandomExtensions::GrabRandom(targets, Korvane::Utilities::KRandom::main());
        const auto chip = slot->GetCurrentContent();
        // Read before the chip is killed. A chip that is not IColored gives None, and the power-up
        // is then left unpainted, as only a known colour is applied below.
        const ItemColorInfo colour =
            dynamic_cast<const IColored*>(chip.get()) ? chip->colorInfo() : ItemColorInfo::None;
        chip->HideAndKill();
        const auto bomb =
            Korvane::Serialization::ISerializableExtensions::Clone(KRandomExtensions::GetRandom(kinds, random));
        if (!bomb) continue;
        if (colour.type == ItemColor::Known) {
            ColoredVariable painted;
            painted.info = colour;
            bomb->SetupVariable(painted);
        }
        bomb->emitType = EmitType::Script;
        field->AddContent(bomb);
        slot->AddContent(bomb);
        if (bomb->body) bomb->body->transform()->SetLocalPosition({0, 0, 0});
        // Spaces the replacements 0.1 apart on the space's own clock; without that clock they all
        // happen in one step.
        if (const auto space = gameplay->space(); space && space->time) {
            Korvane::Enumerator pause = space->time->Wait(0.1f);
            co_yield pause;
        }
    }

    gameplay->matchDate(gameplay->matchDate() + 1);
    // Set while the board is still on loan, so the matching task is already lined up when Return
    // lets the pipeline go on.
    gameplay->NextTask<MatchingTask>();
    loan.Return();
    Push(outputPort, With(field));
}

void EmitBombsNode::Serialize(Korvane::Serialization::Writer& writer) const {
    ActionNode::Serialize(writer);
    writer.Write("count", count);
    writer.Write("tag", tag);
    writer.Write("bombs", bombs);
}

void EmitBombsNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    reader.Read("count", count);
    reader.Read("tag", tag);
    // Cleared first, so data without a "bombs" entry leaves the list empty instead of keeping the
    // old kinds.
    bombs.clear();
    if (reader.FindEntry("bombs")) bombs = reader.ReadCollection<std::string>("bombs").ToVector();
}

} // namespace KMatchThree::Core
