/*
 * Lays out each tree in four walks: horizontal sizes, horizontal rectangles, vertical sizes,
 * vertical rectangles. Size walks go from children to parents and rectangle walks from parents to
 * children. One shared state holds a flag and the rectangle change count seen by the last full
 * pass, and together they decide whether another pass is due.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutInterfaces.h"

#include <vector>

namespace Engine::UI {
namespace {

struct LayoutState {
    bool dirty = true;
    // The largest 64-bit value, chosen to differ from a real count until a pass has recorded one.
    std::uint64_t seenChanges = static_cast<std::uint64_t>(-1);
};

LayoutState& State() {
    static LayoutState state;
    return state;
}

// A component that is not a Behaviour has no switch to turn off, so it counts as enabled.
bool Enabled(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->enabled();
}

// Children come before the object's own components, so a group adds up sizes its children have
// just computed. An inactive object drops out with its whole subtree.
void CalculateInputs(const GameObject& object, bool horizontal) {
    if (!object.activeSelf()) return;
    for (const auto& child : object.transform()->Children()) CalculateInputs(*child, horizontal);
    for (const auto& component : object.GetAllComponents())
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get()); element && Enabled(*component)) {
            if (horizontal)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        }
}

void SetLayouts(const GameObject& object, bool horizontal) {
    if (!object.activeSelf()) return;
    // Copies: a controller may add components (never expected, but never unsafe either).
    const auto components = object.GetAllComponents();
    // Two sweeps put size fitters ahead of layout groups, so a group on the same object shares out
    // the size already fitted.
    for (const bool ownSize : {true, false})
        for (const auto& component : components)
            if (auto* controller = dynamic_cast<ILayoutController*>(component.get());
                controller && controller->controlsOwnSize() == ownSize && Enabled(*component)) {
                if (horizontal)
                    controller->SetLayoutHorizontal();
                else
                    controller->SetLayoutVertical();
            }
    const auto children = object.transform()->Children();
    for (const auto& child : children) SetLayouts(*child, horizontal);
}

void LayoutTree(const GameObject& root) {
    CalculateInputs(root, true);
    SetLayouts(root, true);
    CalculateInputs(root, false);
    SetLayouts(root, false);
}

} // namespace

void LayoutRebuilder::MarkDirty() { State().dirty = true; }

bool LayoutRebuilder::IsDirty() { return State().dirty || State().seenChanges != RectTransform::changeCount(); }

void LayoutRebuilder::RunIfDirty() {
    if (IsDirty()) Run();
}

void LayoutRebuilder::Run() {
    // Cleared before the walks, so a MarkDirty call made during them survives and makes another
    // pass due.
    State().dirty = false;
    const std::vector<Canvas*> canvases = Canvas::Enabled();
    for (Canvas* canvas : canvases)
        if (canvas->isRootCanvas())
            if (const auto object = canvas->gameObject(); object && object->activeInHierarchy()) LayoutTree(*object);
    // Read after the walks, so the pass's own rectangle changes are not taken for new ones;
    // otherwise each pass would make the next one due.
    State().seenChanges = RectTransform::changeCount();
}

// Leaves the flag and the seen count alone, so a full pass that was due stays due.
void LayoutRebuilder::ForceRebuildLayoutImmediate(const std::shared_ptr<GameObject>& root) {
    if (IsAlive(root) && root->activeInHierarchy()) LayoutTree(*root);
}

} // namespace Engine::UI
