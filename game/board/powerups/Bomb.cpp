/*
 * Carries a bomb from its score reward to its explosion. The reward is set aside on entering the
 * space, and Exploding strikes with the nested hit, pays the joint score, leaves the slot and then
 * plays the clip. The hit is saved and copied along with the bomb.
 */
#include "game/board/powerups/Bomb.h"

#include "framework/core/spaces/SpaceTime.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/hits/BombHit.h"

namespace KMatchThree::Core {

Bomb::Bomb() : hit(std::make_shared<BombHit>()) {}

void Bomb::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    BombChipBase::OnAddToSpace(target);
    // The reward moves into scorePoints and is cleared, so Exploding pays it together with the
    // hit's points: 10 from the bomb and 30 from the hit become one score of 40.
    scorePoints = scoreReward;
    scoreReward = 0;
}

Korvane::Enumerator Bomb::Exploding() {
    if (hit) {
        hit->Initialize(slotModule, context());
        hit->Prepare();
        // The radius hit acts within its first step; running it through here keeps the bomb's
        // explosion in the frame of its destruction.
        Korvane::Enumerator strike = hit->Logic();
        // Steps the hit to its end without yielding, so its points are complete when they are
        // added below.
        while (strike.MoveNext()) {
        }
        scorePoints += hit->scorePoints;
    }
    if (scorePoints > 0) {
        if (const auto mode = gameplay()) mode->AddScore(scorePoints);
        ShowScoreEffect(scorePoints, colorInfo());
    }
    // Comes after the strike, since the hit is initialised with the bomb's slot module.
    BreakParent();
    if (lcAnimator)
        if (Korvane::Enumerator clip = lcAnimator->PlayClipAndWait("Destroying")) co_yield clip;
    const auto clock = time();
    // Without a simulation the pause is taken; a simulation that does not allow waiting skips it.
    if (clock && (!simulation || simulation->AllowToWait())) {
        Korvane::Enumerator pause = clock->Wait(0.1f);
        co_yield pause;
    }
}

void Bomb::Serialize(Korvane::Serialization::Writer& writer) const {
    BombChipBase::Serialize(writer);
    writer.Write("hit", hit);
}

void Bomb::Deserialize(const Korvane::Serialization::Reader& reader) {
    BombChipBase::Deserialize(reader);
    std::shared_ptr<BombHit> read;
    // A missing or null hit leaves the one made by the constructor in place.
    if (reader.Read("hit", read) && read) hit = std::move(read);
}

bool Bomb::CopyFieldsFrom(const Bomb& from) {
    return BombChipBase::CopyFieldsFrom(from) &&
           Korvane::Serialization::ISerializableExtensions::CopyNested(from.hit, hit);
}

} // namespace KMatchThree::Core
