#include "framework/ui/RectTransformLerp.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Korvane::UI {
namespace {

Engine::Vector2 Mix(Engine::Vector2 start, Engine::Vector2 end, float k) { return start + (end - start) * k; }
Engine::Vector3 Mix(Engine::Vector3 start, Engine::Vector3 end, float k) { return start + (end - start) * k; }

// Normalised linear interpolation along the shorter way round.
Engine::Quaternion Mix(Engine::Quaternion start, Engine::Quaternion end, float k) {
    const float dot = start.x * end.x + start.y * end.y + start.z * end.z + start.w * end.w;
    const float sign = dot < 0 ? -1.0f : 1.0f;
    Engine::Quaternion mixed{start.x + (end.x * sign - start.x) * k, start.y + (end.y * sign - start.y) * k,
                             start.z + (end.z * sign - start.z) * k, start.w + (end.w * sign - start.w) * k};
    const float length = std::sqrt(mixed.x * mixed.x + mixed.y * mixed.y + mixed.z * mixed.z + mixed.w * mixed.w);
    if (!(length > 0)) return Engine::Quaternion::identity();
    return {mixed.x / length, mixed.y / length, mixed.z / length, mixed.w / length};
}

} // namespace

void RectTransformLerp::Time(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == time) return;
    time = clamped;
    Refresh();
}

std::shared_ptr<Engine::RectTransform> RectTransformLerp::OwnRect() {
    if (!ownLooked) {
        ownRect = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
        ownLooked = true;
    }
    return ownRect.lock();
}

void RectTransformLerp::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    startPath.SetPath(fields.Text("rectStart", startPath.path()));
    endPath.SetPath(fields.Text("rectEnd", endPath.path()));
    easing = static_cast<Utilities::EasingFunctions::Easing>(fields.Int("easing", static_cast<int>(easing)));
    time = std::clamp(fields.Float("time", time), 0.0f, 1.0f);
}

// Layouts named by a template are found once the whole tree exists; layouts set by code stay.
void RectTransformLerp::ResolveLayouts() {
    const auto object = gameObject();
    if (!object) return;
    const auto layout = [&](const Engine::ObjectReference& path) -> std::shared_ptr<Engine::RectTransform> {
        const auto found = path.path().empty() ? nullptr : path.Resolve(*object);
        return found ? std::dynamic_pointer_cast<Engine::RectTransform>(found->transform()) : nullptr;
    };
    if (rectStart.expired()) rectStart = layout(startPath);
    if (rectEnd.expired()) rectEnd = layout(endPath);
}

void RectTransformLerp::Refresh() {
    if (!isActiveAndEnabled()) return;
    ResolveLayouts();
    const float eased = Utilities::EasingFunctions::Evaluate(easing, std::clamp(time, 0.0f, 1.0f));
    const float k = std::clamp(eased, 0.0f, 1.0f);
    const auto start = rectStart.lock();
    const auto end = rectEnd.lock();
    const auto own = OwnRect();
    if (!start || !end || !own) return;
    if (start->parent() != end->parent() || own->parent() != start->parent()) return;
    own->SetPivot(Mix(start->pivot(), end->pivot(), k));
    own->SetAnchorMin(Mix(start->anchorMin(), end->anchorMin(), k));
    own->SetAnchorMax(Mix(start->anchorMax(), end->anchorMax(), k));
    own->SetOffsetMin(Mix(start->offsetMin(), end->offsetMin(), k));
    own->SetOffsetMax(Mix(start->offsetMax(), end->offsetMax(), k));
    own->SetRotation(Mix(start->rotation(), end->rotation(), k));
    own->SetLocalScale(Mix(start->localScale(), end->localScale(), k));
}

} // namespace Korvane::UI
