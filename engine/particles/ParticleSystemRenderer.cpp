/*
 * Builds one quad per live particle, already transformed to pixels, and hands them all to the draw
 * list in a single call. Positions come from the sibling particle system, and the object's
 * transform is applied on top, so moving the object moves its live particles too.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Engine {

void ParticleSystemRenderer::AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const {
    const auto system = GetComponent<ParticleSystem>();
    const auto owner = transform();
    if (!system || !owner || system->particleCount() == 0) return;
    const Matrix4x4 toPixels = worldToPixels * owner->localToWorldMatrix();
    static constexpr Vector2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static constexpr float us[4] = {0, 1, 1, 0};
    // V runs against y: the two lower corners take 1 and the upper ones 0.
    static constexpr float vs[4] = {1, 1, 0, 0};
    // The buffers are members so that their capacity is reused; each call overwrites the previous
    // geometry.
    vertices.clear();
    indices.clear();
    for (const Particle& particle : system->particles()) {
        const float size = system->CurrentSize(particle);
        const Color32 color = Color32::From(system->CurrentColor(particle));
        const float radians = particle.rotation * 3.14159265358979f / 180.0f;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        const int base = static_cast<int>(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            // Corners lie half a unit from the centre, so size is the full edge length: size 2
            // reaches from -1 to 1.
            const Vector2 q = corners[corner] * size;
            const Vector3 local{particle.position.x + q.x * cosine - q.y * sine,
                                particle.position.y + q.x * sine + q.y * cosine, particle.position.z};
            const Vector3 at = toPixels.MultiplyPoint(local);
            // Plain squares sample the middle of the white texture, away from its faded edges.
            vertices.push_back({at.x, at.y, color, image ? us[corner] : 0.5f, image ? vs[corner] : 0.5f});
        }
        // Two triangles share the diagonal from corner 0 to 2. The second particle has base 4 and
        // gives 4, 5, 6, 4, 6, 7.
        for (const int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(base + offset);
    }
    // Untextured triangles would not blend: plain colour draws the white texture.
    list.Add(image ? image : Texture::White(), vertices.data(), vertices.size(), indices.data(), indices.size());
}

void ParticleSystemRenderer::SetFields(const FieldValues& fields) {
    Renderer::SetFields(fields);
    if (const std::string* name = fields.Find("texture")) image = Texture::Find(*name);
}

} // namespace Engine
