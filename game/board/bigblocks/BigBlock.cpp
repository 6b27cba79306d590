/*
 * Places 2x2 blocks on the board and plays their reactions to lost layers. Entry runs the shared
 * block entry first, which kills the chips underneath, and only then moves the block from the
 * anchor to the middle of its square.
 */
#include "game/board/bigblocks/BigBlock.h"

#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/slotcontent/PieceView.h"

namespace KMatchThree::Core {

void BigBlock::CentreOnSquare() {
    // Half a slot pitch on each axis: the body is drawn around the square's centre.
    const Engine::Vector2 at = position();
    // The move is relative: from (1.4, 0.7) it leads to (1.75, 1.05), and a second call would
    // shift the block again.
    position({at.x + 0.35f, at.y + 0.35f});
}

BigLayeredBlock::BigLayeredBlock() {
    scoreReward = 1;
    layersCount = 1;
    layer = 1;
    layerScoreReward = 1;
}

void BigLayeredBlock::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    BigBlock::OnAddToSpace(target);
    CentreOnSquare();
}

ExtendAroundBlocker::ExtendAroundBlocker() {
    scoreReward = 1;
    layersCount = 1;
    layer = 1;
    layerScoreReward = 1;
    hitScoreReward = 1;
}

void ExtendAroundBlocker::OnChangeLayer(std::int32_t layers) {
    if (lcAnimator) lcAnimator->PlayClip("LayerDown");
    ContentEffects::EmitAnimated(field(), goldEffect, position(), layers);
}

Korvane::Enumerator ExtendAroundBlocker::Destroying() {
    PieceView::Layers(*this, 0);
    // With 0 layers the gold effect is still emitted, because OnChangeLayer here has no check for
    // layers left, unlike PlayLayerDown.
    OnChangeLayer(0);
    Korvane::Enumerator clip = PlayAndWait("Destroying");
    co_yield clip;
}

void ExtendAroundBlocker::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    BigBlock::OnAddToSpace(target);
    CentreOnSquare();
    active = true;
}

} // namespace KMatchThree::Core
