#include "game/board/slotcontent/PieceView.h"

#include "engine/scene/GameObject.h"
#include "framework/core/spaces/SpaceObject.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"

namespace KMatchThree::Core {
namespace {

PieceView::Hooks& Installed() {
    static PieceView::Hooks hooks;
    return hooks;
}

std::shared_ptr<Engine::GameObject> BodyObject(const SlotContent& piece) {
    if (!piece.body || !piece.body->IsAlive()) return nullptr;
    return piece.body->gameObject();
}

} // namespace

void PieceView::Install(Hooks hooks) { Installed() = std::move(hooks); }

void PieceView::Refresh(const SlotContent& piece) {
    if (const auto* layered = dynamic_cast<const ILayered*>(&piece)) Layers(piece, layered->layer);
    if (dynamic_cast<const IColored*>(&piece)) Repaint(piece);
}

void PieceView::Layers(const SlotContent& piece, std::int32_t count) {
    const auto& hook = Installed().layers;
    if (!hook) return;
    if (const auto object = BodyObject(piece)) hook(object, count);
}

void PieceView::Repaint(const SlotContent& piece) {
    const auto& hook = Installed().repaint;
    if (!hook) return;
    if (const auto object = BodyObject(piece)) hook(object, piece.colorInfo.ID);
}

} // namespace KMatchThree::Core
