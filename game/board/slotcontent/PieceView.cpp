/*
 * Passes a piece's state to the view functions installed from outside, so the board needs no
 * knowledge of what a body is made of. One static set of hooks serves all pieces. A call goes
 * through only when its hook is set and the piece has a living body; otherwise it does nothing,
 * which lets the same board code run without pictures.
 */
#include "game/board/slotcontent/PieceView.h"

#include "engine/scene/GameObject.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/types/KindCast.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"

namespace KMatchThree::Core {
namespace {

PieceView::Hooks& Installed() {
    static PieceView::Hooks hooks;
    return hooks;
}

// Null both for a piece that never got a body and for one whose body has died, so callers need a
// single test.
std::shared_ptr<Engine::GameObject> BodyObject(const SlotContent& piece) {
    if (!piece.body || !piece.body->IsAlive()) return nullptr;
    return piece.body->gameObject();
}

void Call(const PieceView::Hook& hook, const SlotContent& piece, std::int32_t number) {
    if (!hook) return;
    if (const auto object = BodyObject(piece)) hook(object, number);
}

} // namespace

// Replaces the whole set: a hook left empty in the argument is empty afterwards, even if an
// earlier call had set it.
void PieceView::Install(Hooks hooks) { Installed() = std::move(hooks); }

const PieceView::Hooks& PieceView::InstalledHooks() { return Installed(); }

void PieceView::Refresh(const SlotContent& piece) {
    // Every piece that enters the board passes here: the kind answers are the piece's class's, kept on the piece.
    const SlotContentKinds& kinds = piece.ClassKinds();
    // The cast is used unchecked because kinds.layered already says that it succeeds.
    if (kinds.layered) Layers(piece, Korvane::KindCast<const ILayered>(&piece)->layer);
    if (kinds.colored) Repaint(piece);
}

void PieceView::Layers(const SlotContent& piece, std::int32_t count) { Call(Installed().layers, piece, count); }

void PieceView::Repaint(const SlotContent& piece) { Call(Installed().repaint, piece, piece.colorInfo().ID); }

void PieceView::Scroller(const SlotContent& piece, std::int32_t count) { Call(Installed().scroller, piece, count); }

void PieceView::InitScroller(const SlotContent& piece, const ItemScrollInfo& info) {
    if (!Installed().scrollerInit) return;
    if (const auto object = BodyObject(piece)) Installed().scrollerInit(object, info);
}

bool PieceView::AddLayoutPoints(const std::shared_ptr<Field>& field, const std::string& renderer,
                                const std::vector<Korvane::Utilities::int2>& points) {
    // The tests run left to right, so an empty hook is never called; calling an empty
    // std::function would throw.
    return field && Installed().layout && Installed().layout(field, renderer, points);
}

} // namespace KMatchThree::Core
