/*
 * Finds the engine parts on a component's own object and hands them out as pointers that may be
 * none. The two renderer look-ups share one helper that searches once and keeps a weak reference,
 * while the transform and the active flag are read afresh on each call.
 */
#include "framework/core/behaviours/BaseBehaviour.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Korvane {

template <class Part> std::shared_ptr<Part> BaseBehaviour::Cached(std::weak_ptr<Part>& cache, bool& looked) {
    // Looked up once, as the engine's own cached accessors are; held weakly, so a removed part is
    // never touched.
    if (!looked) {
        // Set even when the search finds nothing, so a renderer added after the first call is not
        // noticed.
        looked = true;
        cache = GetComponent<Part>();
    }
    return cache.lock();
}

std::shared_ptr<Engine::Renderer> BaseBehaviour::renderer() { return Cached(rendererCache, rendererLooked); }

std::shared_ptr<Engine::SpriteRenderer> BaseBehaviour::spriteRenderer() {
    return Cached(spriteRendererCache, spriteRendererLooked);
}

std::shared_ptr<Engine::MeshRenderer> BaseBehaviour::meshRenderer() {
    // Casts the first renderer instead of searching for a mesh renderer, so a different first
    // renderer gives none.
    return std::dynamic_pointer_cast<Engine::MeshRenderer>(renderer());
}

std::shared_ptr<Engine::RectTransform> BaseBehaviour::rectTransform() const {
    return std::dynamic_pointer_cast<Engine::RectTransform>(transform());
}

bool BaseBehaviour::active() const {
    const auto object = gameObject();
    return object && object->IsAlive() && object->activeSelf();
}

void BaseBehaviour::active(bool value) {
    if (const auto object = gameObject()) object->SetActive(value);
}

} // namespace Korvane
