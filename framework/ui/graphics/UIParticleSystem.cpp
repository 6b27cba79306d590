/*
 * Draws the live particles of a particle system as textured quads inside a UI mesh. The rebuild
 * test asks for a new mesh while particles live, and each fill records whether they still did,
 * which gives one last fill after they end. Each fill reads position, colour, size and rotation
 * afresh from the system, so no particle state is kept here.
 */
#include "framework/ui/graphics/UIParticleSystem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace {

using Engine::Vector2;

// The three tables belong together: corner i uses coordinate i, and the triangles index the same
// order, starting top-left and going down first.
constexpr Vector2 quad[4] = {{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
constexpr Vector2 quadUV[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
constexpr int quadTriangles[6] = {0, 1, 2, 0, 2, 3};

} // namespace

void UIParticleSystem::SetSprite(std::shared_ptr<Engine::Sprite> value) {
    if (sprites.SetSprite(std::move(value))) Rebuild();
}

void UIParticleSystem::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) {
    if (sprites.SetOverrideSprite(std::move(value))) Rebuild();
}

std::shared_ptr<Engine::ParticleSystem> UIParticleSystem::particleSystem() const {
    // The cached reference is weak, so it does not keep the system alive; once it expires, or if
    // none was found, the component is looked up again.
    auto system = _particleSystem.lock();
    if (!system) {
        system = GetComponent<Engine::ParticleSystem>();
        _particleSystem = system;
    }
    return system;
}

void UIParticleSystem::OnEnable() {
    ShapeUIBehaviour::OnEnable();
    if (!clearOnEnable) return;
    if (const auto system = particleSystem()) system->Clear();
}

bool UIParticleSystem::NeedsRebuild() const {
    const auto system = particleSystem();
    // While particles live the geometry follows them every frame; once more after they stop, so
    // the last particles do not stay frozen on the screen.
    return system && (system->IsAlive() || filledAlive);
}

bool UIParticleSystem::WantsRefill() { return NeedsRebuild(); }

void UIParticleSystem::FillMesh(Korvane::Shapes::MeshUIBuilder& builder) {
    const auto system = particleSystem();
    // This is set before the early return, so a system that has gone away also ends the
    // rebuilding.
    filledAlive = system && system->IsAlive();
    if (!system) return;
    const Engine::Rect rect = GetPixelAdjustedRect();
    const Engine::Color tint = color();
    const Korvane::UI::SpriteUV uv = Korvane::UI::SpriteUV::Of(sprites.activeSprite().get());
    const bool hasSprite = sprites.activeSprite() != nullptr;
    for (const Engine::Particle& particle : system->particles()) {
        const Vector2 p = Vector2(particle.position) * scale;
        // The test looks at the centre only: a particle vanishes whole when its centre leaves the
        // rectangle, while one just inside may still reach over the edge.
        if (!rect.Contains(p)) continue;
        const Engine::Color32 shade = Engine::Color32::From(system->CurrentColor(particle) * tint);
        // Scale applies to size as well as position, so spacing and particle size keep their
        // proportion.
        const float size = system->CurrentSize(particle) * scale;
        const float radians = particle.rotation * 3.14159265358979f / 180.0f;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        const int start = builder.currentVertCount();
        for (int corner = 0; corner < 4; ++corner) {
            const Vector2 q = quad[corner];
            const Vector2 turned{q.x * cosine - q.y * sine, q.x * sine + q.y * cosine};
            const Vector2 texture = hasSprite ? Vector2{uv.outer.x + quadUV[corner].x * uv.outer.width,
                                                        uv.outer.y + quadUV[corner].y * uv.outer.height}
                                              : quadUV[corner];
            // The quad spans -0.5 to 0.5, so the size is its full edge length: a size of 20 puts
            // unrotated corners 10 from the centre on each axis. Rotating before scaling and
            // moving turns the particle about its own centre.
            builder.AddVert(p + turned * size, shade, texture, {}, Korvane::Shapes::IShapeBuilder::flatNormal,
                            Korvane::Shapes::IShapeBuilder::flatTangent);
        }
        // The table counts from 0 for each particle, so start moves it to the vertices just added.
        for (int index = 0; index < 6; index += 3)
            builder.AddTriangle(start + quadTriangles[index], start + quadTriangles[index + 1],
                                start + quadTriangles[index + 2], false);
    }
}

void UIParticleSystem::SetFields(const Engine::FieldValues& fields) {
    ShapeUIBehaviour::SetFields(fields);
    scale = fields.Float("scale", scale);
    clearOnEnable = fields.Bool("clearOnEnable", clearOnEnable);
    // An unknown texture name leaves the present sprite unchanged.
    if (const std::string* name = fields.Find("sprite"))
        if (auto texture = Engine::Texture::Find(*name)) SetSprite(Engine::Sprite::Create(std::move(texture)));
    // Scale is a plain field, so a change to it shows only through this rebuild.
    Rebuild();
}
