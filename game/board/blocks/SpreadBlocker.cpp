/*
 * Connects each spreading blocker to a reaction shared through its field. Entry finds or creates
 * that reaction, and destruction marks it as hit before the blocker leaves its slot and plays its
 * clip.
 */
#include "game/board/blocks/SpreadBlocker.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"

namespace KMatchThree::Core {
namespace {

// The one reaction of the field's context, or a new one added to the field; none when the reaction's
// class is not known here.
std::shared_ptr<LevelContent> FieldReaction(const std::shared_ptr<Field>& field) {
    if (!field || !field->fieldContext) return nullptr;
    const auto& registry = Korvane::TypeRegistry::Instance();
    const auto* info = registry.Find(SpreadBlocker::reactionType);
    if (!info) return nullptr;
    const std::type_index kind = info->type;
    // Compares exact run-time types: an object of a class derived from the reaction's does not
    // match, and a new reaction would be made beside it.
    if (auto existing = field->fieldContext->Get<LevelContent>([kind](const std::shared_ptr<LevelContent>& item) {
            const LevelContent& object = *item;
            return std::type_index(typeid(object)) == kind;
        }))
        return existing;
    auto made = registry.Create<LevelContent>(*info);
    if (!made) return nullptr;
    // Once added to the field, the reaction can be found by later blockers: of two entering in
    // turn, the first makes it and the second takes it.
    field->AddContent(made);
    return made;
}

} // namespace

Korvane::Enumerator SpreadBlocker::Destroying() {
    // The cast gives null both without a reaction and for one lacking this interface; the blocker
    // then breaks without marking anything.
    if (auto* spreading = dynamic_cast<ISpreadBlockerReaction*>(reaction.get())) spreading->MarkHit();
    Korvane::Enumerator rest = DetachAndPlayDestroying();
    co_yield rest;
}

void SpreadBlocker::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    Block::OnAddToSpace(target);
    try {
        reaction = FieldReaction(field());
    } catch (const std::exception& error) {
        // A failure to find or make the reaction is logged and does not stop the blocker's entry.
        Korvane::KDebug::Log::Exception(error);
    }
}

void SpreadBlocker::Serialize(Korvane::Serialization::Writer& writer) const {
    Block::Serialize(writer);
    writer.Write("eating", eating);
}

void SpreadBlocker::Deserialize(const Korvane::Serialization::Reader& reader) {
    Block::Deserialize(reader);
    reader.Read("eating", eating);
    // Replaces a null left by reading, so eating is set after loading.
    if (!eating) eating = std::make_shared<ExplosionParameters>();
}

} // namespace KMatchThree::Core
