/*
 * Resolves a clip's curves to live objects once, then poses them at any time. The constructor
 * groups the curves by path into targets holding weak references, so a binding keeps no object
 * alive. Sample clamps the time, and SampleTarget gathers each target's numbers before writing
 * transform, colours and notifications, with the active switch at the end. Sprite curves skip that
 * gathering and write only when their key changes.
 */
#include "engine/animation/AnimationClipBinding.h"

#include "engine/animation/IAnimatable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine {

/// The numbers one sample gives one object, gathered so that each property is written once.
struct AnimationClipBinding::Values {
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    std::array<float, 3> scale{};
    std::array<float, 4> color{};
    float alpha = 0;
    float active = 0;
    // Bit i marks element i of the matching array as set by a curve: position.z fills position[2]
    // and sets bit value 4. Elements without their bit are meaningless and must not be written.
    unsigned positionMask = 0;
    unsigned rotationMask = 0;
    unsigned scaleMask = 0;
    unsigned colorMask = 0;
    bool hasAlpha = false;
    bool hasActive = false;
};

namespace {

// The order must match the colour mask bits and the enum's ColorR to ColorA, since ApplyColor uses
// the index for both.
constexpr std::array<std::string_view, 4> colorChannelNames{"color.r", "color.g", "color.b", "color.a"};

template <class C> std::vector<std::weak_ptr<C>> Weak(const GameObject& object) {
    std::vector<std::weak_ptr<C>> found;
    for (auto& component : object.GetComponents<C>()) found.push_back(component);
    return found;
}

// Channels without a curve keep the current value: mask 5 replaces x and z and leaves y alone.
Vector3 Replace(Vector3 value, const std::array<float, 3>& channels, unsigned mask) {
    if (mask & 1u) value.x = channels[0];
    if (mask & 2u) value.y = channels[1];
    if (mask & 4u) value.z = channels[2];
    return value;
}

Color Replace(Color value, const std::array<float, 4>& channels, unsigned mask, bool hasAlpha, float alpha) {
    if (mask & 1u) value.r = channels[0];
    if (mask & 2u) value.g = channels[1];
    if (mask & 4u) value.b = channels[2];
    if (mask & 8u) value.a = channels[3];
    // Comes after the color.a channel so that alpha wins when a clip drives both.
    if (hasAlpha) value.a = alpha;
    return value;
}

template <class R>
void Tint(std::vector<std::weak_ptr<R>>& renderers, const std::array<float, 4>& channels, unsigned mask, bool hasAlpha,
          float alpha) {
    // Each renderer starts from its own colour, so channels the clip doesn't drive can differ
    // between them.
    for (const auto& weak : renderers)
        if (const auto renderer = weak.lock(); renderer && renderer->IsAlive())
            renderer->SetColor(Replace(renderer->color(), channels, mask, hasAlpha, alpha));
}

} // namespace

AnimationClipBinding::AnimationClipBinding(std::shared_ptr<const AnimationClip> clip,
                                           const std::shared_ptr<GameObject>& root)
    : boundClip(std::move(clip)) {
    // With no clip or no living root there are no targets, and Sample does nothing.
    if (!boundClip || !IsAlive(root)) return;
    const auto& curves = boundClip->curves();
    // One slot per curve of the whole clip, not per target. -1 matches no key, so the first sample
    // always applies one.
    appliedSpriteKey.assign(curves.size(), -1);
    std::vector<std::string_view> paths;
    for (std::size_t index = 0; index < curves.size(); ++index) {
        const std::string& path = curves[index].path;
        // paths and targets grow in step, so a path's position is also its target's. Curves on "",
        // "Arm" and "" give two targets with curves 0, 2 and 1.
        const auto known = std::find(paths.begin(), paths.end(), std::string_view(path));
        if (known != paths.end()) {
            auto& target = targets[static_cast<std::size_t>(known - paths.begin())];
            target.curves.push_back(index);
            continue;
        }
        std::shared_ptr<GameObject> object = root;
        if (!path.empty()) {
            const auto child = root->transform()->Find(path);
            object = child ? child->gameObject() : nullptr;
        }
        // A path that finds no child still adds an entry with an empty object. This keeps the two
        // lists aligned and spares a second search for the same path.
        paths.push_back(path);
        Target target;
        if (object) {
            target.object = object;
            target.transform = object->transform();
            target.sprites = Weak<SpriteRenderer>(*object);
            target.meshes = Weak<MeshRenderer>(*object);
            target.texts = Weak<TextRenderer>(*object);
            for (const auto& component : object->GetAllComponents())
                if (auto* animatable = dynamic_cast<IAnimatable*>(component.get()))
                    target.animatables.push_back({component, animatable});
            target.curves.push_back(index);
        }
        targets.push_back(std::move(target));
    }
}

void AnimationClipBinding::Sample(float time) {
    if (!boundClip) return;
    // Only clamps; looping and ping-pong must be worked out by the caller. The length is never
    // negative, so the bounds are in order.
    const float clamped = std::clamp(time, 0.0f, boundClip->length());
    for (Target& target : targets) SampleTarget(target, clamped);
}

void AnimationClipBinding::SampleTarget(Target& target, float time) {
    const auto object = target.object.lock();
    if (!IsAlive(object) || target.curves.empty()) return;
    const auto& curves = boundClip->curves();
    // Starts empty for each sample. If two curves drive the same channel, the later one in the
    // clip wins.
    Values values;
    for (const std::size_t index : target.curves) {
        const AnimationCurveBinding& binding = curves[index];
        if (binding.kind == AnimatedProperty::Sprite) {
            // Passes the clip-wide curve index, which selects the slot in appliedSpriteKey.
            ApplySprite(target, binding, index, time);
            continue;
        }
        const float value = binding.curve.Evaluate(time);
        const auto kind = static_cast<unsigned>(binding.kind);
        // Each group of channels is written by its offset from the group's first property.
        const auto write = [&](auto& channels, unsigned& mask, AnimatedProperty first) {
            // RotationZ is 5 and RotationX is 3, so the channel is 2 and the mask gains 4.
            const unsigned channel = kind - static_cast<unsigned>(first);
            channels[channel] = value;
            mask |= 1u << channel;
        };
        // These range tests rely on the enum's order: groups must stay contiguous and in this
        // sequence, each with x, y, z or r, g, b, a in turn.
        if (binding.kind <= AnimatedProperty::PositionZ) {
            write(values.position, values.positionMask, AnimatedProperty::PositionX);
        } else if (binding.kind <= AnimatedProperty::RotationZ) {
            write(values.rotation, values.rotationMask, AnimatedProperty::RotationX);
        } else if (binding.kind <= AnimatedProperty::ScaleZ) {
            write(values.scale, values.scaleMask, AnimatedProperty::ScaleX);
        } else if (binding.kind <= AnimatedProperty::ColorA) {
            write(values.color, values.colorMask, AnimatedProperty::ColorR);
        } else if (binding.kind == AnimatedProperty::Alpha) {
            values.alpha = value;
            values.hasAlpha = true;
        } else if (binding.kind == AnimatedProperty::Active) {
            values.active = value;
            values.hasActive = true;
        } else {
            // Offered to each living component, even after one has accepted it, as |= doesn't
            // short-circuit. The flag records whether it took at least one value.
            for (Animatable& animatable : target.animatables)
                if (IsAlive(animatable.owner.lock()))
                    animatable.written |= animatable.target->SetAnimatedFloat(binding.property, value);
        }
    }
    if (const auto transform = target.transform.lock(); transform && transform->IsAlive())
        ApplyTransform(*transform, values);
    ApplyColor(target, values);
    // Only components that took a value are told: one that merely sits on the object may be sampling
    // this very clip itself.
    for (Animatable& animatable : target.animatables) {
        if (animatable.written && IsAlive(animatable.owner.lock())) animatable.target->OnDidApplyAnimationProperties();
        // Cleared even for dead owners, so the next sample starts with no component marked.
        animatable.written = false;
    }
    // Last: switching the object off may wake or put to sleep components the writes above reached.
    if (values.hasActive) object->SetActive(values.active > 0.5f);
}

void AnimationClipBinding::ApplyTransform(Transform& transform, const Values& values) const {
    // An empty mask writes nothing, so a clip without position curves leaves the position to other
    // code.
    if (values.positionMask)
        transform.SetLocalPosition(Replace(transform.localPosition(), values.position, values.positionMask));
    if (values.rotationMask) {
        const Quaternion current = transform.localRotation();
        // A turn in the plane alone need not go through Euler angles read back from the rotation.
        if (values.rotationMask == 4u && current.x == 0 && current.y == 0)
            transform.SetLocalRotation(Quaternion::Euler(0, 0, values.rotation[2]));
        else
            transform.SetLocalEulerAngles(Replace(transform.localEulerAngles(), values.rotation, values.rotationMask));
    }
    if (values.scaleMask) transform.SetLocalScale(Replace(transform.localScale(), values.scale, values.scaleMask));
}

void AnimationClipBinding::ApplyColor(Target& target, const Values& values) {
    if (!values.colorMask && !values.hasAlpha) return;
    Tint(target.sprites, values.color, values.colorMask, values.hasAlpha, values.alpha);
    Tint(target.meshes, values.color, values.colorMask, values.hasAlpha, values.alpha);
    Tint(target.texts, values.color, values.colorMask, values.hasAlpha, values.alpha);
    for (Animatable& animatable : target.animatables) {
        if (!IsAlive(animatable.owner.lock())) continue;
        // Components get single channels by name instead of a merged colour, because their current
        // colour can't be read here.
        for (std::size_t channel = 0; channel < colorChannelNames.size(); ++channel)
            if (values.colorMask & (1u << channel))
                animatable.written |=
                    animatable.target->SetAnimatedFloat(colorChannelNames[channel], values.color[channel]);
        if (values.hasAlpha) animatable.written |= animatable.target->SetAnimatedFloat("alpha", values.alpha);
    }
}

void AnimationClipBinding::ApplySprite(Target& target, const AnimationCurveBinding& binding, std::size_t curve,
                                       float time) {
    const auto& keys = binding.sprites;
    if (keys.empty()) return;
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SpriteKey& key) { return t < key.time; });
    // Picks the last key at or before the time. With keys at 0, 0.5 and 1, time 0.7 finds index 2
    // and yields key 1, as does exactly 0.5. A time before the first key shows key 0.
    const std::ptrdiff_t key = after == keys.begin() ? 0 : (after - keys.begin()) - 1;
    // Avoids building a new sprite each frame. A sprite set by other code therefore stays until
    // the curve reaches a different key.
    if (appliedSpriteKey[curve] == key) return;
    appliedSpriteKey[curve] = key;
    const std::string& name = keys[static_cast<std::size_t>(key)].sprite;
    for (const auto& weak : target.sprites) {
        const auto renderer = weak.lock();
        if (!renderer || !renderer->IsAlive()) continue;
        auto texture = Texture::Find(name);
        // A name without a texture leaves the renderer's present sprite in place.
        if (!texture) continue;
        // The new sprite keeps the placement of the one it replaces.
        const auto& shown = renderer->sprite();
        auto sprite = shown ? Sprite::Create(std::move(texture), shown->pivot(), shown->pixelsPerUnit())
                            : Sprite::Create(std::move(texture));
        sprite->SetName(name);
        renderer->SetSprite(std::move(sprite));
    }
    // Components receive the name itself, whether or not a texture was found for it.
    for (Animatable& animatable : target.animatables)
        if (IsAlive(animatable.owner.lock()))
            animatable.written |= animatable.target->SetAnimatedSprite(binding.property, name);
}

} // namespace Engine
