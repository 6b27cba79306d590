/*
 * Converts, measures and bends vectors, maps interface rectangles between coordinate spaces, and
 * walks or changes the transform tree, event handlers and animations. The rectangle conversions
 * build on each other: world corners come first, then fractions of the canvas, then the area an
 * orthographic camera shows. Tree searches go depth first and return shared pointers, with null or
 * an empty list for nothing found. No state is kept between calls; changes land directly in the
 * engine objects passed in.
 */
#include "framework/core/extensions/ExtensionsEngine.h"

#include "engine/ui/canvas/Canvas.h"
#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/extensions/EngineUtils.h"
#include "framework/core/values/KMath.h"

#include <cfloat>
#include <cmath>

namespace Korvane::Extensions {

Engine::Vector2 ExtensionsEngine::To2D(Vector3 v, Utilities::Asix3D plane, bool inverse) {
    Vector2 result;
    switch (plane) {
    case Utilities::Asix3D::XY:
        result = {v.x, v.y};
        break;
    case Utilities::Asix3D::XZ:
        result = {v.x, v.z};
        break;
    case Utilities::Asix3D::YZ:
        result = {v.y, v.z};
        break;
    default:
        return {};
    }
    // The swap comes after the projection: {1, 2, 3} on XZ is {1, 3}, and {3, 1} when inverse.
    return inverse ? Vector2{result.y, result.x} : result;
}

Engine::Vector3 ExtensionsEngine::To3D(Vector2 v, float z, Utilities::Asix3D plane, bool inverse) {
    // Undoes the swap before placing the components, so To3D reverses To2D when given the same
    // plane and inverse flag and the dropped component as z: {3, 1} with z = 2 on XZ, inverse, is
    // {1, 2, 3} again.
    const Vector2 planar = inverse ? Vector2{v.y, v.x} : v;
    switch (plane) {
    case Utilities::Asix3D::XY:
        return {planar.x, planar.y, z};
    case Utilities::Asix3D::XZ:
        return {planar.x, z, planar.y};
    case Utilities::Asix3D::YZ:
        return {z, planar.x, planar.y};
    default:
        return {};
    }
}

Engine::Vector2 ExtensionsEngine::Rotate(Vector2 v, float degrees) {
    // Returns the input exactly, without rounding from sine and cosine. Positive angles turn from
    // the x axis towards the y axis, so {1, 0} by 90 degrees ends near {0, 1}.
    if (degrees == 0) return v;
    const float radians = KMath::DegToRad(degrees);
    const float sine = KMath::SinRad(radians), cosine = KMath::CosRad(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Engine::Vector2 ExtensionsEngine::ClampMagnitude(Vector2 v, const Utilities::FloatRange& range) {
    // A zero vector has no direction to stretch, so it stays zero even when the range starts above
    // 0.
    return FastNormalized(v) * range.Clamp(FastMagnitude(v));
}

float ExtensionsEngine::FastMagnitude(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float ExtensionsEngine::FastMagnitude(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Engine::Vector2 ExtensionsEngine::FastNormalized(Vector2 v) {
    const float length = FastMagnitude(v);
    // The zero vector is returned as it is, which avoids a division by zero and NaN components.
    return length == 0 ? Vector2{} : Vector2{v.x / length, v.y / length};
}

Engine::Vector3 ExtensionsEngine::FastNormalized(Vector3 v) {
    const float length = FastMagnitude(v);
    return length == 0 ? Vector3{} : Vector3{v.x / length, v.y / length, v.z / length};
}

Engine::Vector2 ExtensionsEngine::ChangeMagnitude(Vector2 v, const std::function<float(float)>& perform) {
    // The function also runs for a zero vector, though its result then has no direction to act on.
    // An empty function throws std::bad_function_call.
    return FastNormalized(v) * perform(FastMagnitude(v));
}

Engine::Vector2 ExtensionsEngine::ClampMagnitude(Vector2 v, float min, float max) {
    // Limits may come in either order. The lower one is tested first, and a vector between the two
    // is returned untouched, with no rounding.
    if (max < min) std::swap(min, max);
    if (min > 0 && Utilities::EngineUtils::MagnitudeIsLessThan(v, min)) return WithMagnitude(v, min);
    // FLT_MAX serves as "no upper limit"; skipping the test also avoids squaring it, which would
    // overflow to infinity.
    if (max < FLT_MAX && Utilities::EngineUtils::MagnitudeIsGreaterThan(v, max)) return WithMagnitude(v, max);
    return v;
}

float ExtensionsEngine::Angle(Vector2 v, bool negative) {
    // The right axis has length 1, so the product of the squared lengths is v's squared length.
    const float squared = v.x * v.x + v.y * v.y;
    const auto denominator = static_cast<float>(std::sqrt(static_cast<double>(squared)));
    // Practically zero vectors have no usable direction and count as angle 0.
    if (denominator < 1e-15f) return 0;
    float cosine = v.x / denominator;
    // Rounding can push the quotient slightly past 1 in size, where acos would return NaN.
    cosine = cosine < -1 ? -1 : (cosine > 1 ? 1 : cosine);
    const float angle = static_cast<float>(std::acos(static_cast<double>(cosine))) * 57.29578f;
    // acos only covers 0 to 180 and cannot tell up from down: {0, -1} gives 90, or 270 when
    // negative is set.
    return negative && v.y < 0 ? 360 - angle : angle;
}

Engine::Vector2 ExtensionsEngine::Perpendicular(Vector2 v, Vector2 up) {
    // Picks whichever of the two perpendiculars points to the side of up: for v = {1, 0}, up = {0,
    // 1} gives {0, 1} and up = {0, -1} gives {0, -1}. With up parallel to v the expression is 0
    // and the second form is used. The length of v is kept.
    return v.y * up.x - up.y * v.x < 0 ? Vector2{-v.y, v.x} : Vector2{v.y, -v.x};
}

Engine::Rect ExtensionsEngine::Resize(Rect rect, float width, float height) {
    const Vector2 centre = rect.center();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Engine::Rect ExtensionsEngine::GrowSize(Rect rect, float deltaWidth, float deltaHeight) {
    // Half of each delta goes to either side, so the centre stays put: {0, 0, 10, 10} grown by 4
    // and 2 becomes {-2, -1, 14, 12}.
    return {rect.x - deltaWidth / 2, rect.y - deltaHeight / 2, rect.width + deltaWidth, rect.height + deltaHeight};
}

Engine::Rect ExtensionsEngine::GetWorldRect(const RectTransform& transform) {
    const auto corners = transform.GetWorldCorners();
    // Only corners 0 and 2 count, as opposite ends of a diagonal, and their depth is dropped.
    // Width or height turns negative if corner 2 lies left of or below corner 0.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Engine::Rect ExtensionsEngine::GetScreenRect(const RectTransform& transform) {
    const Rect world = GetWorldRect(transform);
    const auto object = transform.gameObject();
    const auto canvasComponent = object ? object->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    const auto canvas =
        canvasComponent ? std::dynamic_pointer_cast<RectTransform>(canvasComponent->transform()) : nullptr;
    // Without a canvas above it there is nothing to measure against, and the rectangle is empty.
    if (!canvas) return {};
    const Engine::Matrix4x4 toCanvas = canvas->worldToLocalMatrix();
    const Rect canvasRect = canvas->rect();
    const Vector2 pivot = canvas->pivot();
    const auto place = [&](Vector3 corner) {
        const Vector3 local = toCanvas.MultiplyPoint(corner);
        // The result is a fraction of the canvas, not pixels. Local coordinates start at the
        // pivot, so adding it moves the origin to the corner: on a canvas 800 wide with pivot 0.5,
        // local x of -400 becomes 0 and 400 becomes 1.
        return Vector2{local.x / canvasRect.width + pivot.x, local.y / canvasRect.height + pivot.y};
    };
    const Vector2 first = place({world.xMin(), world.yMin(), 0});
    const Vector2 second = place({world.xMax(), world.yMax(), 0});
    return {first.x, first.y, second.x - first.x, second.y - first.y};
}

Engine::Rect ExtensionsEngine::GetCameraRect(const RectTransform& transform, const Engine::Camera& camera) {
    const Rect screen = GetScreenRect(transform);
    // The orthographic size is half the height of the view.
    const float viewHeight = 2 * camera.orthographicSize();
    const float viewWidth = viewHeight * camera.aspect();
    const auto place = camera.transform();
    const Vector3 at = place ? place->position() : Vector3{};
    // The fraction 0.5 falls on the camera's position. With size 5 and aspect 2 the view is 20 by
    // 10, so a fraction of 0.75 in x lies 5 to the right of the camera.
    return {at.x + (screen.x - 0.5f) * viewWidth, at.y + (screen.y - 0.5f) * viewHeight, screen.width * viewWidth,
            screen.height * viewHeight};
}

Engine::Rect ExtensionsEngine::GetViewportRect(const RectTransform& transform, const Engine::Camera& camera) {
    const Rect world = GetWorldRect(transform);
    const Vector3 low = camera.WorldToViewportPoint({world.xMin(), world.yMin(), 0});
    const Vector3 high = camera.WorldToViewportPoint({world.xMax(), world.yMax(), 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void ExtensionsEngine::Maximize(RectTransform& transform) {
    // Rotation and scale come from here. The offsets are written last, so whatever the reset
    // position and the new anchors do to them, they end at zero.
    Reset(transform);
    transform.SetAnchorMin({0, 0});
    transform.SetAnchorMax({1, 1});
    transform.SetOffsetMin({0, 0});
    transform.SetOffsetMax({0, 0});
}

void ExtensionsEngine::Reset(Transform& transform) {
    transform.SetLocalRotation(Engine::Quaternion::identity());
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
}

void ExtensionsEngine::SetRelPosition(Transform& transform, float relX, float relY) {
    const auto parent = std::dynamic_pointer_cast<RectTransform>(transform.parent());
    if (!parent) return;
    const Rect area = parent->rect();
    // The fractions are not clamped, so values outside 0 to 1 land outside the parent. With xMin =
    // -50 and width 100, relX = 0.25 gives -25. Depth is set to 0.
    transform.SetLocalPosition({area.xMin() + area.width * relX, area.yMin() + area.height * relY, 0});
}

namespace {

// Appends children in tree order, each one before its own descendants, and never the starting
// transform. For children A (holding B and C) and D, deep gives A, B, C, D and otherwise A, D.
void Collect(const Engine::Transform& transform, bool deep, std::vector<std::shared_ptr<Engine::Transform>>& into) {
    for (int index = 0; index < transform.childCount(); ++index) {
        const auto child = transform.GetChild(index);
        into.push_back(child);
        if (deep) Collect(*child, deep, into);
    }
}

} // namespace

std::vector<std::shared_ptr<Engine::Transform>> ExtensionsEngine::AllChild(const Transform& transform, bool deep) {
    std::vector<std::shared_ptr<Transform>> children;
    Collect(transform, deep, children);
    return children;
}

std::vector<std::shared_ptr<Engine::Transform>>
ExtensionsEngine::AndAllChild(const std::shared_ptr<Transform>& transform, bool deep) {
    std::vector<std::shared_ptr<Transform>> all;
    if (!transform) return all;
    all.push_back(transform);
    Collect(*transform, deep, all);
    return all;
}

std::shared_ptr<Engine::Transform> ExtensionsEngine::GetChildByName(const Transform& transform, std::string_view name) {
    for (int index = 0; index < transform.childCount(); ++index) {
        const auto child = transform.GetChild(index);
        if (child->gameObject()->name() == name) return child;
        // Searches the whole subtree of one child before looking at the next, so a deep match
        // under the first child wins over a direct second child of that name. The starting
        // transform itself is not tested.
        if (auto found = GetChildByName(*child, name)) return found;
    }
    return nullptr;
}

std::shared_ptr<Engine::Transform> ExtensionsEngine::GetChildByPath(const Transform& transform, std::string_view path) {
    std::shared_ptr<Transform> current;
    const Transform* at = &transform;
    std::size_t start = 0;
    // The bound is inclusive so that start may equal the size, where substr still yields an empty
    // part; after the last part start is one past the size and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        start = end + 1;
        // Empty parts are skipped, so "/a//b/" means the same as "a/b". A path with no other parts
        // leaves current null.
        if (part.empty()) continue;
        std::shared_ptr<Transform> next;
        for (int index = 0; index < at->childCount() && !next; ++index)
            if (at->GetChild(index)->gameObject()->name() == part) next = at->GetChild(index);
        // The first child of a matching name is final: if two siblings are called "a" and only the
        // second holds "b", the path "a/b" finds nothing.
        if (!next) return nullptr;
        current = next;
        // at is a bare pointer kept valid by current, so both must move on together.
        at = current.get();
    }
    return current;
}

void ExtensionsEngine::DestroyChilds(const Transform& transform, bool immediate) {
    // Held as a separate list of shared pointers, so destroying a child cannot disturb the loop.
    const std::vector<std::shared_ptr<GameObject>> children = transform.Children();
    for (const auto& child : children) {
        if (immediate)
            GameObject::DestroyImmediate(child);
        else
            GameObject::Destroy(child);
    }
}

void ExtensionsEngine::Destroy(const std::shared_ptr<Component>& component) {
    if (!component) return;
    // A transform stands for its whole object, so the object is destroyed; other components go
    // alone.
    if (std::dynamic_pointer_cast<Transform>(component)) {
        GameObject::Destroy(component->gameObject());
        return;
    }
    GameObject::Destroy(component);
}

void ExtensionsEngine::SetSingleListner(Engine::Signal<>& event, std::function<void()> action) {
    // Drops the handlers of every other subscriber too. An empty action leaves the event without
    // any.
    event.Clear();
    if (action) event.Add(std::move(action));
}

namespace {

// Finds the state named after the animation's own clip, throwing when either is missing. Both
// callers ask for it before changing anything, so a throw leaves the animation as it was.
Engine::AnimationState& DefaultState(Engine::Animation& animation) {
    const auto& clip = animation.clip();
    if (!clip) throw NullReferenceException();
    Engine::AnimationState* state = animation.GetState(clip->name());
    if (!state) throw NullReferenceException();
    return *state;
}

} // namespace

void ExtensionsEngine::Break(Engine::Animation& animation) {
    Engine::AnimationState& state = DefaultState(animation);
    animation.SetEnabled(false);
    animation.Play(state.name());
    // Comes after Play so that the state ends up disabled whatever Play did to it.
    state.enabled = false;
}

void ExtensionsEngine::Sample(Engine::Animation& animation, float time) {
    Engine::AnimationState& state = DefaultState(animation);
    state.enabled = true;
    // The time is a fraction of the clip: 0.5 of a 2-second state samples at 1 second. It is not
    // clamped here.
    state.time = time * state.length();
    animation.Sample();
    // The state is enabled just for this one sample, so the animation does not stay active
    // afterwards.
    state.enabled = false;
}

} // namespace Korvane::Extensions
