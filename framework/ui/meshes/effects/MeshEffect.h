#pragma once

#include "engine/animation/IAnimatable.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/meshes/effects/IMeshEffect.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace Korvane::Shapes {

/// The base of the mesh effects: it finds its target shape (on the object it names, else its own),
/// registers with it while enabled, and marks it dirty in the frame after the effect changed.
/// Effects draw in the effect's colour, their alpha faded towards soft edges.
class MeshEffect : public BaseBehaviour, public IMeshEffect, public Colors::IRepaintTarget, public Engine::IAnimatable {
public:
    /// Below or above the body.
    MeshEffectOrder order = MeshEffectOrder::Below;

    bool isVisible() const override { return isActiveAndEnabled(); }
    MeshEffectOrder Order() const override { return order; }
    /// The object that holds the target; none: the effect's own.
    void SetShape(const std::shared_ptr<Engine::GameObject>& object);
    /// The target shape, found (and registered with) on first use; none when there is none.
    std::shared_ptr<IMeshEffectTarget> target();
    /// Marks the effect changed; its target is refreshed in the next frame.
    void SetDirty() { isDirty = true; }
    /// True until the next refresh after a change.
    bool dirty() const { return isDirty; }
    /// Marks the target dirty now.
    void Refresh();

    Engine::Color Color() const override { return color; }
    /// Sets the effect's colour; a different one marks the effect changed.
    void Color(Engine::Color value) override;

    /// Clips drive "color.r", "color.g", "color.b" and "color.a".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// An animated change reaches the shape in the next frame.
    void OnDidApplyAnimationProperties() override { SetDirty(); }
    /// Reads "order" (0 below, 1 above) and "color".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// The outward direction of a border point as the order draws it.
    static Engine::Vector2 BorderDirection(const MeshAsset::Order& order, const std::vector<Engine::Vector2>& drawn,
                                           const MeshAsset::Border& border, int j);
    /// The width of the soft edges: one screen pixel when the order is antialiased, else 0.
    static float PointSize(const MeshAsset::Order& order);
    /// Adds an effect vertex: the effect's colour with its alpha times the factor.
    void AddVertex(IShapeBuilder& builder, Engine::Vector2 position, float alpha) const;
    /// Adds the quad over current, previous and their partners: (P, AP, C) and (C, AP, AC).
    static void AddQuad(IShapeBuilder& builder, int c, int p, int ac, int ap, bool flip);

    Engine::Color color = Engine::Color::green();

private:
    std::shared_ptr<IMeshEffect> Self();
    std::weak_ptr<Engine::GameObject> shape;
    std::weak_ptr<IMeshEffectTarget> cachedTarget;
    bool isDirty = true;
};

} // namespace Korvane::Shapes
