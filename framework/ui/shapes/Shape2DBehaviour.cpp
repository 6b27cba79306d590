/*
 * Keeps one renderer supplied with a mesh that subclasses generate. Changes raise a single dirty
 * flag; Update first lets the subclass look for changes of its own, then rebuilds if the flag is
 * up. A rebuild empties the builder, passes material and sorting to the renderer, calls FillMesh
 * and hands over the built mesh. Enabling rebuilds whatever the flag says, which is why a disabled
 * shape may drop a pending request.
 */
#include "framework/ui/shapes/Shape2DBehaviour.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Korvane::Shapes {

std::shared_ptr<Engine::Material> Shape2DBehaviour::DefaultMaterial() {
    // One instance serves all shapes without a material, so changing it changes them all;
    // InstanceMaterial gives a shape a copy instead.
    static const auto shared = std::make_shared<Engine::Material>("Sprites/Default");
    return shared;
}

std::shared_ptr<Engine::Material> Shape2DBehaviour::material() {
    // The shape's own copy keeps precedence, even after SetMaterial stores another material.
    if (instance_Material) return instance_Material;
    return m_Material ? m_Material : DefaultMaterial();
}

void Shape2DBehaviour::SetMaterial(std::shared_ptr<Engine::Material> value) {
    if (value == m_Material) return;
    m_Material = std::move(value);
    dirty = true;
}

std::shared_ptr<Engine::Material> Shape2DBehaviour::InstanceMaterial() {
    if (!instance_Material) {
        instance_Material = (m_Material ? m_Material : DefaultMaterial())->Clone();
        // The geometry does not depend on the material copy, so the renderer is updated directly
        // and no rebuild is scheduled.
        if (const auto renderer = shapeRenderer()) {
            renderer->SetTexture(instance_Material->mainTexture() ? instance_Material->mainTexture()
                                                                  : Engine::Texture::White());
            renderer->SetColor(instance_Material->color());
            renderer->SetSharedMaterial(instance_Material);
        }
    }
    return instance_Material;
}

std::shared_ptr<Engine::MeshRenderer> Shape2DBehaviour::shapeRenderer() {
    // The cache is weak, so it does not keep a renderer alive; a destroyed one that is still
    // referenced elsewhere fails the IsAlive test and is looked up again.
    if (auto cached = rendererCache.lock(); cached && cached->IsAlive()) return cached;
    const auto object = gameObject();
    if (!object || !object->IsAlive()) return nullptr;
    auto renderer = object->GetComponent<Engine::MeshRenderer>();
    if (!renderer) renderer = object->AddComponent<Engine::MeshRenderer>();
    rendererCache = renderer;
    return renderer;
}

void Shape2DBehaviour::RebuildImmediate() {
    if (!isActiveAndEnabled()) {
        // Nothing is lost by dropping the request, because OnEnable rebuilds unconditionally.
        dirty = false;
        return;
    }
    const auto renderer = shapeRenderer();
    if (!renderer) {
        dirty = false;
        return;
    }
    if (meshBuilder)
        meshBuilder->Clear();
    else
        meshBuilder.emplace().CreateMesh();
    const auto drawn = material();
    // Untextured geometry would not blend its translucent edges: plain shapes draw the white texture.
    renderer->SetTexture(drawn->mainTexture() ? drawn->mainTexture() : Engine::Texture::White());
    renderer->SetColor(drawn->color());
    renderer->SetSharedMaterial(drawn);
    renderer->SetSortingLayerID(sorting.layerID);
    renderer->SetSortingOrder(sorting.order);
    FillMesh(*meshBuilder);
    // Plain colour samples the middle of the white texture: the software rasteriser fades samples
    // taken on a texture's edge.
    if (!drawn->mainTexture())
        for (auto& vertex : meshBuilder->vertices) vertex.uv0 = {0.5f, 0.5f};
    // Built after the loop above so that the mesh carries the changed coordinates.
    renderer->SetMesh(meshBuilder->Build());
    dirty = false;
}

void Shape2DBehaviour::Clear() {
    if (meshBuilder) meshBuilder->Clear();
    // Before the first rebuild there is no builder, and the renderer is given no mesh at all.
    if (const auto renderer = shapeRenderer()) renderer->SetMesh(meshBuilder ? meshBuilder->mesh() : nullptr);
    dirty = false;
}

bool Shape2DBehaviour::SetAnimatedFloat(std::string_view, float) { return false; }

void Shape2DBehaviour::OnDidApplyAnimationProperties() {
    dirty = true;
    Update();
}

void Shape2DBehaviour::OnEnable() {
    if (const auto renderer = shapeRenderer()) renderer->SetEnabled(true);
    RebuildImmediate();
}

void Shape2DBehaviour::OnDisable() {
    // Reads the cache instead of calling shapeRenderer, which could add a renderer just to disable
    // it.
    if (const auto renderer = rendererCache.lock()) renderer->SetEnabled(false);
}

void Shape2DBehaviour::Update() {
    CheckChanges();
    if (dirty) RebuildImmediate();
}

bool RectWatch::Changed(const BaseBehaviour& owner) {
    const auto rectTransform = owner.rectTransform();
    if (!rectTransform) return false;
    const Engine::Rect now = rectTransform->rect();
    const Engine::Vector2 nowPivot = rectTransform->pivot();
    if (rect && *rect == now && pivot == nowPivot) return false;
    const bool first = !rect;
    rect = now;
    pivot = nowPivot;
    // The first sighting is stored but not reported. A width of 100, 120, 120 over three calls
    // gives false, true, false.
    return !first;
}

} // namespace Korvane::Shapes
