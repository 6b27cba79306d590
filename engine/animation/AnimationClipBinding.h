#pragma once

#include "engine/animation/AnimationClip.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class IAnimatable;
class MeshRenderer;
class SpriteRenderer;
class TextRenderer;
class Transform;

/// A clip bound to one object tree: the objects and components its curves write are looked up once,
/// so that sampling every frame only evaluates curves and writes values. Objects destroyed after
/// binding are skipped; children added later are not seen.
class AnimationClipBinding {
public:
    /// Binds the clip to the tree under the root; curves whose path names no child stay unbound.
    AnimationClipBinding(std::shared_ptr<const AnimationClip> clip, const std::shared_ptr<GameObject>& root);

    /// Poses the tree as the clip stands at the time, clamped into [0, length].
    void Sample(float time);
    /// The bound clip.
    const std::shared_ptr<const AnimationClip>& clip() const { return boundClip; }

private:
    struct Animatable {
        std::weak_ptr<Component> owner;
        IAnimatable* target = nullptr;
        /// It took a value in the sample under way.
        bool written = false;
    };
    struct Target {
        std::weak_ptr<GameObject> object;
        std::weak_ptr<Transform> transform;
        std::vector<std::weak_ptr<SpriteRenderer>> sprites;
        std::vector<std::weak_ptr<MeshRenderer>> meshes;
        std::vector<std::weak_ptr<TextRenderer>> texts;
        std::vector<Animatable> animatables;
        std::vector<std::size_t> curves;
    };
    struct Values;

    void SampleTarget(Target& target, float time);
    void ApplyTransform(Transform& transform, const Values& values) const;
    void ApplyColor(Target& target, const Values& values);
    void ApplySprite(Target& target, const AnimationCurveBinding& binding, std::size_t curve, float time);

    std::shared_ptr<const AnimationClip> boundClip;
    std::vector<Target> targets;
    /// Per curve, the sprite key applied last, so a sprite is only replaced when its key changes.
    std::vector<std::ptrdiff_t> appliedSpriteKey;
};

} // namespace Engine
