#pragma once

#include "engine/animation/Animation.h"
#include "engine/math/Vector.h"
#include "engine/platform/Signal.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/values/FloatRange.h"
#include "framework/core/values/Int2.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Korvane::Extensions {

/// A common vocabulary over the engine's vectors, rectangles, transforms and components.
class ExtensionsEngine {
public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;
    using Rect = Engine::Rect;
    using Transform = Engine::Transform;
    using RectTransform = Engine::RectTransform;
    using GameObject = Engine::GameObject;
    using Component = Engine::Component;

    /// The two components of the plane (exchanged when inverse); zero for another plane value.
    static Vector2 To2D(Vector3 v, Utilities::Asix3D plane, bool inverse = false);
    /// The 2D components back on the plane's axes (exchanged when inverse) and z on the remaining
    /// axis; zero for another plane value.
    static Vector3 To3D(Vector2 v, float z, Utilities::Asix3D plane, bool inverse = false);
    /// Component-wise product with the factors.
    static Vector2 Scale(Vector2 v, float x, float y) { return {v.x * x, v.y * y}; }
    static Vector3 Scale(Vector3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
    /// Component-wise product.
    static Vector2 Multiply(Vector2 v, Vector2 w) { return {v.x * w.x, v.y * w.y}; }
    static Vector3 Multiply(Vector3 v, Vector3 w) { return {v.x * w.x, v.y * w.y, v.z * w.z}; }
    /// Component-wise quotient.
    static Vector2 Divide(Vector2 v, Vector2 w) { return {v.x / w.x, v.y / w.y}; }
    static Vector3 Divide(Vector3 v, Vector3 w) { return {v.x / w.x, v.y / w.y, v.z / w.z}; }
    /// The vector with one component replaced.
    static Vector2 ChangeX(Vector2 v, float value) { return {value, v.y}; }
    static Vector2 ChangeY(Vector2 v, float value) { return {v.x, value}; }
    static Vector3 ChangeX(Vector3 v, float value) { return {value, v.y, v.z}; }
    static Vector3 ChangeY(Vector3 v, float value) { return {v.x, value, v.z}; }
    static Vector3 ChangeZ(Vector3 v, float value) { return {v.x, v.y, value}; }
    /// The length: the square root of the sum of the squared components.
    static float FastMagnitude(Vector2 v);
    static float FastMagnitude(Vector3 v);
    /// The vector divided by its length; the zero vector stays zero.
    static Vector2 FastNormalized(Vector2 v);
    static Vector3 FastNormalized(Vector3 v);
    /// The direction of v with length m.
    static Vector2 WithMagnitude(Vector2 v, float m) { return FastNormalized(v) * m; }
    /// The direction of v with the length that perform makes of its length.
    static Vector2 ChangeMagnitude(Vector2 v, const std::function<float(float)>& perform);
    /// v lengthened to min or shortened to max (bounds exchanged when max < min).
    static Vector2 ClampMagnitude(Vector2 v, float min, float max);
    /// v with its length clamped into the range's stored min and max.
    static Vector2 ClampMagnitude(Vector2 v, const Utilities::FloatRange& range);
    /// True when every component is exactly 0.
    static bool IsEmpty(Vector2 v) { return v.x == 0 && v.y == 0; }
    static bool IsEmpty(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
    /// a.x b.x + a.y b.y.
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// v turned counter-clockwise by degrees (unchanged for 0).
    static Vector2 Rotate(Vector2 v, float degrees);
    /// The angle in degrees from the right axis to v: 0 to 180, or [0, 360) with negative below the axis.
    static float Angle(Vector2 v, bool negative = false);
    /// The perpendicular: clockwise (y, -x) or counter-clockwise (-y, x).
    static Vector2 Perpendicular(Vector2 v, bool cw) { return cw ? Vector2{v.y, -v.x} : Vector2{-v.y, v.x}; }
    /// The perpendicular on the side of up.
    static Vector2 Perpendicular(Vector2 v, Vector2 up);

    /// A rectangle of the new size with the same centre.
    static Rect Resize(Rect rect, float width, float height);
    static Rect Resize(Rect rect, float size) { return Resize(rect, size, size); }
    static Rect Resize(Rect rect, Vector2 size) { return Resize(rect, size.x, size.y); }
    /// The rectangle grown by the deltas around its centre.
    static Rect GrowSize(Rect rect, float deltaWidth, float deltaHeight);
    static Rect GrowSize(Rect rect, float offset) { return GrowSize(rect, offset, offset); }
    static Rect GrowSize(Rect rect, Vector2 delta) { return GrowSize(rect, delta.x, delta.y); }
    /// The world rectangle from the first to the third world corner (bottom-left to top-right).
    static Rect GetWorldRect(const RectTransform& transform);
    /// The element's rectangle in units of its nearest canvas above (0 to 1 across the canvas);
    /// the empty rectangle without a canvas.
    static Rect GetScreenRect(const RectTransform& transform);
    /// The screen rectangle mapped onto the camera's orthographic view.
    static Rect GetCameraRect(const RectTransform& transform, const Engine::Camera& camera);
    /// The world rectangle's corners as the camera's viewport points: position and size.
    static Rect GetViewportRect(const RectTransform& transform, const Engine::Camera& camera);
    /// Resets the transform and stretches it over its parent (anchors 0..1, offsets zero).
    static void Maximize(RectTransform& transform);

    /// Local rotation identity, position zero, scale one.
    static void Reset(Transform& transform);
    /// Places the transform at a fraction of its rectangle parent's rectangle; nothing otherwise.
    static void SetRelPosition(Transform& transform, float relX, float relY);
    static void SetRelPosition(Transform& transform, Vector2 relative) {
        SetRelPosition(transform, relative.x, relative.y);
    }
    /// The direct children in index order; when deep, each followed at once by its descendants.
    static std::vector<std::shared_ptr<Transform>> AllChild(const Transform& transform, bool deep);
    /// The transform itself, then AllChild.
    static std::vector<std::shared_ptr<Transform>> AndAllChild(const std::shared_ptr<Transform>& transform, bool deep);
    /// Depth first: the first descendant with that name (a child before its own children), or none.
    static std::shared_ptr<Transform> GetChildByName(const Transform& transform, std::string_view name);
    /// Walks the path ("/" or "\" between names, empty parts skipped) by first children of each name.
    static std::shared_ptr<Transform> GetChildByPath(const Transform& transform, std::string_view path);
    /// Destroys every child's object, at once or at the end of the frame.
    static void DestroyChilds(const Transform& transform, bool immediate);
    /// Deferred destruction: nothing for none; a transform's whole object; any other component itself.
    static void Destroy(const std::shared_ptr<GameObject>& object) { GameObject::Destroy(object); }
    static void Destroy(const std::shared_ptr<Component>& component);

    /// The object's component of type C, or a newly added one; none for no object.
    template <class C> static std::shared_ptr<C> GetOrAddComponent(const std::shared_ptr<GameObject>& object) {
        if (!Engine::IsAlive(object)) return nullptr;
        auto found = object->GetComponent<C>();
        return found ? found : object->AddComponent<C>();
    }
    template <class C> static std::shared_ptr<C> GetOrAddComponent(const std::shared_ptr<Component>& component) {
        return GetOrAddComponent<C>(component ? component->gameObject() : nullptr);
    }
    /// Sets the reference to the object's own C (or none); true when one was found.
    template <class C>
    static bool SetupComponent(const std::shared_ptr<GameObject>& object, std::shared_ptr<C>& reference) {
        reference = Engine::IsAlive(object) ? object->GetComponent<C>() : nullptr;
        return reference != nullptr;
    }
    /// The same with the first C on the object or its descendants, inactive ones included.
    template <class C>
    static bool SetupChildComponent(const std::shared_ptr<GameObject>& object, std::shared_ptr<C>& reference) {
        reference = Engine::IsAlive(object) ? object->GetComponentInChildren<C>(true) : nullptr;
        return reference != nullptr;
    }
    /// The same with the first C on the object or its ancestors.
    template <class C>
    static bool SetupParentComponent(const std::shared_ptr<GameObject>& object, std::shared_ptr<C>& reference) {
        reference = Engine::IsAlive(object) ? object->GetComponentInParent<C>() : nullptr;
        return reference != nullptr;
    }
    /// Removes every listener of the engine event and adds the action as its only one (none when
    /// the action is empty).
    static void SetSingleListner(Engine::Signal<>& event, std::function<void()> action);
    /// Disables the player, plays its default clip by the clip's name and disables that clip's state,
    /// so the player rests at the clip's start; a player without a default clip raises
    /// NullReferenceException.
    static void Break(Engine::Animation& animation);
    /// Poses the object once from the default clip at a fraction (0 to 1) of its length, leaving the
    /// clip's state disabled; a player without a default clip raises NullReferenceException.
    static void Sample(Engine::Animation& animation, float time);
};

} // namespace Korvane::Extensions
