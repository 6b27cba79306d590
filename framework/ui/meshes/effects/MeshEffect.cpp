/*
 * Links an effect to the shape that draws it and supplies the vertex, quad and direction helpers
 * used by the concrete effects. Changes only set isDirty; Update turns them into one Refresh,
 * which marks the target dirty. The target is cached weakly and looked up again once it has
 * expired.
 */
#include "framework/ui/meshes/effects/MeshEffect.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/colors/ColorExtensions.h"
#include "framework/ui/meshes/IShapeBuilder.h"

namespace Korvane::Shapes {

void MeshEffect::SetShape(const std::shared_ptr<Engine::GameObject>& object) {
    shape = object;
    // Dropping the cache makes the next target() search the newly named object.
    cachedTarget.reset();
}

// The target takes a shared pointer to the effect interface, so the effect itself must be owned by
// a shared pointer.
std::shared_ptr<IMeshEffect> MeshEffect::Self() { return std::dynamic_pointer_cast<IMeshEffect>(shared_from_this()); }

std::shared_ptr<IMeshEffectTarget> MeshEffect::target() {
    if (auto cached = cachedTarget.lock()) return cached;
    auto holder = shape.lock();
    // Without a named object, or when it no longer exists, the effect's own object is searched. A
    // failed search is not cached, so the next call tries again.
    if (!holder) holder = gameObject();
    if (!holder || !holder->IsAlive()) return nullptr;
    auto found = holder->GetComponent<IMeshEffectTarget>();
    if (!found) return nullptr;
    cachedTarget = found;
    found->AddEffect(Self());
    return found;
}

void MeshEffect::Refresh() {
    if (const auto shaped = target()) shaped->SetDirty();
    // Cleared even without a target, so Update does not repeat the search every frame.
    isDirty = false;
}

void MeshEffect::Color(Engine::Color value) {
    if (value == color) return;
    color = value;
    SetDirty();
}

// Writes the channel without marking a change; OnDidApplyAnimationProperties does that.
bool MeshEffect::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "color.r")
        color.r = value;
    else if (property == "color.g")
        color.g = value;
    else if (property == "color.b")
        color.b = value;
    else if (property == "color.a")
        color.a = value;
    else
        return false;
    return true;
}

void MeshEffect::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    order = static_cast<MeshEffectOrder>(fields.Int("order", static_cast<int>(order)));
    color = fields.ColorValue("color", color);
    SetDirty();
}

void MeshEffect::OnEnable() {
    // A cached target is returned without registering, so enabling again after OnDisable needs
    // this explicit call.
    if (const auto shaped = target()) shaped->AddEffect(Self());
    Refresh();
}

void MeshEffect::OnDisable() {
    // Uses the cache because target() could find a shape and register the effect while it is being
    // disabled.
    if (const auto shaped = cachedTarget.lock()) shaped->RemoveEffect(Self());
    Refresh();
}

void MeshEffect::OnDestroy() {
    if (const auto shaped = cachedTarget.lock()) shaped->RemoveEffect(Self());
}

void MeshEffect::Update() {
    if (isDirty) Refresh();
}

Engine::Vector2 MeshEffect::BorderDirection(const MeshAsset::Order& order, const std::vector<Engine::Vector2>& drawn,
                                            const MeshAsset::Border& border, int j) {
    if (order.Has(MeshAsset::Order::Options::DynimicBorderDirections)) {
        const Engine::Vector2 direction = MeshUtils::CulculateBorderDirection(drawn, border, j);
        // A flipped draw reverses the loop's winding, which turns the computed direction inwards;
        // negating it restores outwards.
        return order.flip ? -direction : direction;
    }
    const auto index = static_cast<std::size_t>(j);
    // A point without a stored direction gets zero, so its vertices stay on the outline.
    return MeshUtils::GetTransformVertex(
        order.transformMode, index < border.directions.size() ? border.directions[index] : Engine::Vector2{});
}

float MeshEffect::PointSize(const MeshAsset::Order& order) {
    return order.builder && order.Has(MeshAsset::Order::Options::Antialising) ? order.builder->GetPointSize() : 0;
}

void MeshEffect::AddVertex(IShapeBuilder& builder, Engine::Vector2 position, float alpha) const {
    builder.AddVert(position, Engine::Color32::From(Extensions::ColorExtensions::TransparentMultiply(color, alpha)), {},
                    {}, IShapeBuilder::flatNormal, IShapeBuilder::flatTangent);
}

// Both triangles share the edge from C to AP and run the same way round, so flip turns them
// together.
void MeshEffect::AddQuad(IShapeBuilder& builder, int c, int p, int ac, int ap, bool flip) {
    builder.AddTriangle(p, ap, c, flip);
    builder.AddTriangle(c, ap, ac, flip);
}

} // namespace Korvane::Shapes
