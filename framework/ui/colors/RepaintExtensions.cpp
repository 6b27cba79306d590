/*
 * Hands one colour or one mesh to a whole object tree by collecting its repaint components and
 * casting each to the interface that takes the value; components without that interface are
 * skipped.
 */
#include "framework/ui/colors/RepaintExtensions.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/colors/RepaintColor.h"

namespace Korvane::Colors {

void RepaintExtensions::Repaint(const std::shared_ptr<Engine::GameObject>& object, Engine::Color colour) {
    if (!Engine::IsAlive(object)) return;
    // The qualified name is needed: inside this class plain Repaint means the member function, not
    // the component type.
    for (const auto& repaint : object->GetComponentsInChildren<Colors::Repaint>(true))
        if (const auto taker = std::dynamic_pointer_cast<IRepaintSetColor>(repaint)) taker->SetColor(colour);
}

void RepaintExtensions::Repaint(const std::shared_ptr<Engine::GameObject>& object,
                                const std::shared_ptr<Shapes::MeshAsset>& meshAsset) {
    if (!Engine::IsAlive(object)) return;
    for (const auto& repaint : object->GetComponentsInChildren<Colors::Repaint>(true))
        if (const auto taker = std::dynamic_pointer_cast<IRepaintSetShape>(repaint)) taker->SetMesh(meshAsset);
}

} // namespace Korvane::Colors
