#pragma once

#include "engine/animation/IAnimatable.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/values/SortingLayerAndOrder.h"
#include "framework/ui/meshes/MeshBuilder.h"

#include <memory>
#include <optional>

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Korvane::Shapes {

/// Something that draws with a material.
class IMaterialProvider {
public:
    virtual ~IMaterialProvider() = default;
    /// The material drawn with.
    virtual std::shared_ptr<Engine::Material> material() = 0;
};

/// The base of world-space procedural shapes: it owns a mesh builder and the mesh renderer of its
/// object, and rebuilds the mesh at most once a frame, in the frame after it was marked dirty.
/// Subclasses only fill the builder.
class Shape2DBehaviour : public BaseBehaviour, public IMaterialProvider, public Engine::IAnimatable {
public:
    /// The material the renderer draws with: the shape's own copy when it has one, else the one set,
    /// else the shared default.
    std::shared_ptr<Engine::Material> material() override;
    /// Sets the material; a different one marks the shape dirty.
    void SetMaterial(std::shared_ptr<Engine::Material> value);
    /// The shape's own copy of its material, made on first use and given to the renderer; change
    /// this one to change one shape alone.
    std::shared_ptr<Engine::Material> InstanceMaterial();
    /// The sorting layer and order given to the renderer on every rebuild.
    Utilities::SortingLayerAndOrder sorting;

    /// The mesh renderer of the object, added when missing; none once the object is destroyed.
    std::shared_ptr<Engine::MeshRenderer> shapeRenderer();
    /// The builder (none before the first rebuild).
    const std::optional<MeshBuilder>& builder() const { return meshBuilder; }
    /// True while a rebuild is pending.
    bool isDirty() const { return dirty; }

    /// Schedules a rebuild in the next per-frame step.
    virtual void SetDirty() { dirty = true; }
    /// Rebuilds now.
    void RebuildImmediate();
    /// Empties the mesh and forgets a pending rebuild.
    virtual void Clear();
    /// Clips drive no property of the base; subclasses name theirs.
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// The engine's animation applied properties: rebuild at once.
    void OnDidApplyAnimationProperties() override;

    /// The shared material of every shape without one ("Sprites/Default").
    static std::shared_ptr<Engine::Material> DefaultMaterial();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Adds the shape's vertices and triangles to the cleared builder.
    virtual void FillMesh(MeshBuilder& builder) = 0;
    /// Runs at the start of each per-frame step, before the dirty check (rectangle watches).
    virtual void CheckChanges() {}

private:
    std::shared_ptr<Engine::Material> m_Material;
    std::shared_ptr<Engine::Material> instance_Material;
    std::weak_ptr<Engine::MeshRenderer> rendererCache;
    std::optional<MeshBuilder> meshBuilder;
    bool dirty = true;
};

/// Remembers a rectangle transform's rectangle and pivot and tells when they change.
class RectWatch {
public:
    /// True when the rectangle or pivot differs from the one seen last (and remembers it).
    bool Changed(const BaseBehaviour& owner);

private:
    std::optional<Engine::Rect> rect;
    Engine::Vector2 pivot;
};

} // namespace Korvane::Shapes
