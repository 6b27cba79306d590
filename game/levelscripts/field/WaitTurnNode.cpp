#include "game/levelscripts/field/WaitTurnNode.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"
#include "game/levelscripts/space/PuzzleSpace.h"

namespace KMatchThree::Core {

Korvane::Enumerator WaitTurnNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    // Checked here as well as in Wait, so that a count of 0 passes inside the push, not a frame later.
    if (!PuzzleSpace::skipTutorial && turnsCount > 0) {
        Korvane::Enumerator wait = Wait(turnsCount, field);
        co_yield wait;
    }
    Push(outputPort, With(field));
}

Korvane::Enumerator WaitTurnNode::Wait(std::int32_t turns, std::shared_ptr<Field> field) {
    if (turns <= 0 || !IsAlive(field) || !field->events) co_return;
    const auto left = std::make_shared<std::int32_t>(turns);
    const auto events = field->events;
    const auto token = events->onMoveSuccess.Add([left] { --*left; });
    // Removed however the wait ends, also when its routine is stopped.
    struct Unsubscribe {
        std::shared_ptr<LevelEvents> events;
        Korvane::Event<>::Token token;
        ~Unsubscribe() { events->onMoveSuccess.Remove(token); }
    } unsubscribe{events, token};
    while (*left > 0 && !PuzzleSpace::skipTutorial) co_yield nullptr;
}

void WaitTurnNode::Serialize(Korvane::Serialization::Writer& writer) const {
    ActionNode::Serialize(writer);
    writer.Write("count", turnsCount);
}

void WaitTurnNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    reader.Read("count", turnsCount);
}

} // namespace KMatchThree::Core
