/*
 * Keeps the score of a run and announces its changes through the event hub found on entering a
 * space. The star count is not stored but worked out from the value and the thresholds, so a
 * loaded score needs no extra state. Without a hub the points still count, silently.
 */
#include "game/gameplay/score/Score.h"

#include "framework/core/spaces/Space.h"
#include "framework/serialization/entities/GameEntitySerializer.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/events/LevelScriptEvents.h"

namespace KMatchThree::Core {

void Score::AddScore(std::int32_t points) {
    if (points <= 0) return;
    // Taken before the value changes, since the stars to announce are the difference. With
    // thresholds 50, 100 and 200, going from 40 to 110 moves the count from 0 to 2 and raises two
    // star events after the one for the points.
    const std::int32_t before = StarCount();
    // Saturates instead of overflowing: a score that large is a fault elsewhere, never undefined here.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(points));
    if (value < 0) value = std::numeric_limits<std::int32_t>::max();
    if (events) events->onAddScore.Invoke(points);
    for (std::int32_t star = StarCount() - before; star > 0; --star)
        if (events) events->onReachedTheStar.Invoke();
}

std::int32_t Score::StarCount() const {
    // Tested from the highest down, which relies on the thresholds rising from First to Third.
    if (value >= stars.Third) return 3;
    if (value >= stars.Second) return 2;
    if (value >= stars.First) return 1;
    return 0;
}

bool Score::StarIsReached(std::int32_t star) const {
    switch (star) {
    case 1:
        return value >= stars.First;
    case 2:
        return value >= stars.Second;
    case 3:
        return value >= stars.Third;
    default:
        return false;
    }
}

void Score::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnAddToSpace(target);
    events = target && target->context() ? target->context()->GetArgument<LevelScriptEvents>() : nullptr;
    if (events) events->onAddScore.Invoke(0);
}

void Score::Serialize(Korvane::Serialization::Writer& writer) const {
    Korvane::Serialization::GameEntitySerializer::Serialize(*this, writer);
    writer.Write("score", value);
}

// Sets the value directly, so loading raises no score or star event.
void Score::Deserialize(const Korvane::Serialization::Reader& reader) {
    Korvane::Serialization::GameEntitySerializer::Deserialize(*this, reader);
    reader.Read("score", value);
}

} // namespace KMatchThree::Core
