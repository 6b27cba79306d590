/*
 * Runs a 2x2 keg from placement to its blast. Destroying works through fuse, clip, effect and wave
 * in order, handing each wait to its caller by yielding it. The wave object comes from the
 * constructor or the record, and gets the keg's slots and context only when the keg breaks.
 */
#include "game/board/bigblocks/HitAllBlocker.h"

#include "framework/core/spaces/SpaceTime.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/hits/WaveBombHit.h"
#include "game/board/slotcontent/PieceView.h"

namespace KMatchThree::Core {

HitAllBlocker::HitAllBlocker() : hit(std::make_shared<WaveBombHit>()) {
    scoreReward = 1;
    layersCount = 1;
    layer = 1;
    layerScoreReward = 1;
}

Korvane::Enumerator HitAllBlocker::Destroying() {
    PieceView::Layers(*this, layer);
    PlayLayerDown(layer);
    // Without a simulation the keg waits in full: 0.3 s of fuse and 0.8 s of clip put the wave 1.1
    // s after the start. With no clock, or with waits disallowed, both pauses are skipped.
    const bool waits = !simulation || simulation->AllowToWait();
    const auto clock = time();
    if (clock && waits) {
        Korvane::Enumerator fuse = clock->Wait(fuseDelay);
        co_yield fuse;
    }
    if (lcAnimator) lcAnimator->PlayClip("Destroying");
    if (clock && waits) {
        Korvane::Enumerator blast = clock->Wait(blastDelay);
        co_yield blast;
    }
    if (!simulation || simulation->AllowEffects())
        if (const auto made = ContentEffects::EmitTinted(field(), destroyingEffectName, position(), colorInfo()))
            OnCreateDestroyingEffect(made);
    if (hit) {
        // The wave is set up from slotModule, so BreakParent comes only after the wave has
        // finished.
        hit->Initialize(slotModule, context());
        hit->Prepare();
        Korvane::Enumerator wave = hit->Logic();
        if (wave) co_yield wave;
    }
    co_yield nullptr;
    BreakParent();
}

void HitAllBlocker::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    BigBlock::OnAddToSpace(target);
    CentreOnSquare();
}

void HitAllBlocker::Serialize(Korvane::Serialization::Writer& writer) const {
    BigBlock::Serialize(writer);
    writer.Write("hit", hit);
}

void HitAllBlocker::Deserialize(const Korvane::Serialization::Reader& reader) {
    BigBlock::Deserialize(reader);
    reader.Read("hit", hit);
    // Should reading leave hit null, Destroying would skip the wave, so a default one takes its
    // place.
    if (!hit) hit = std::make_shared<WaveBombHit>();
}

} // namespace KMatchThree::Core
