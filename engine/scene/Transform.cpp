/*
 * Maintains the parent and child links of the scene tree and derives world placement from local
 * values. Children are held by shared pointers and the parent by a weak one, so the links form no
 * ownership cycle; a transform without a parent is listed among the scene's roots. World values
 * are not cached: each read walks up the parent chain, and each world setter converts into the
 * parent's space and stores a local value.
 */
#include "engine/scene/Transform.h"

#include "engine/platform/Debug.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

// A zero parent scale cannot be undone, so the value is passed through instead of becoming
// infinite.
float SafeDivide(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

} // namespace

// Returns the live list that holds this object, chosen by the current parent link; callers edit it
// in place.
std::vector<std::shared_ptr<GameObject>>& Transform::Siblings() const {
    const auto parent = parentTransform.lock();
    return parent ? parent->children : Scene::Roots();
}

void Transform::SetParent(const std::shared_ptr<Transform>& newParent, bool worldPositionStays) {
    const auto self = gameObject();
    if (!Engine::IsAlive(self)) return;
    if (newParent && !newParent->IsAlive()) {
        Debug::LogError("Cannot set a destroyed parent");
        return;
    }
    // IsChildOf is also true for the transform itself, so this refuses self-parenting as well as a
    // loop.
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("Cannot set a parent inside the object's own subtree");
        return;
    }
    // Setting the same parent again changes nothing, not even the place among the siblings.
    if (newParent == parent()) return;

    // World values have to be read before the link changes, because they are computed through the
    // old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = self->activeInHierarchy();

    // Order matters: Siblings follows parentTransform, so this erases from the old list and the
    // call after the assignment appends to the new one. The local pointer self keeps the object
    // alive while it is in neither.
    std::erase(Siblings(), self);
    parentTransform = newParent;
    Siblings().push_back(self);
    MarkMoved();
    OnParentChanged();

    if (worldPositionStays) {
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 2 under a parent of scale 4 gives a local scale of 0.5.
        SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)});
        SetPosition(worldPosition);
    }
    const bool nowActive = self->activeInHierarchy();
    // Raised last, so activation callbacks see the final parent and placement, and only if the
    // move changed the effective state.
    if (wasActive != nowActive) self->RaiseActivation(nowActive);
}

std::shared_ptr<Transform> Transform::root() const {
    auto current = std::static_pointer_cast<Transform>(std::const_pointer_cast<Component>(shared_from_this()));
    while (auto parent = current->parent()) current = parent;
    return current;
}

std::shared_ptr<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

// Takes the first child matching each name and never backtracks to a later one with the same name.
// Empty parts are skipped, so "a//b" works like "a/b", and an empty path finds nothing.
std::shared_ptr<Transform> Transform::Find(std::string_view path) const {
    const Transform* current = this;
    std::shared_ptr<Transform> found;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        found.reset();
        for (const auto& child : current->children)
            if (child->name() == part) {
                found = child->transform();
                break;
            }
        if (!found) return nullptr;
        current = found.get();
    }
    return found;
}

int Transform::GetSiblingIndex() const {
    const auto self = gameObject();
    const auto& siblings = Siblings();
    const auto at = std::find(siblings.begin(), siblings.end(), self);
    // Zero is also the answer when the object is not in the list.
    return at == siblings.end() ? 0 : static_cast<int>(at - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    const auto self = gameObject();
    if (!Engine::IsAlive(self)) return;
    auto& siblings = Siblings();
    // The index counts positions without the object itself. Moving A to 1 in A, B, C leaves B, C
    // and then gives B, A, C; an index past the end appends.
    std::erase(siblings, self);
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), self);
}

bool Transform::IsChildOf(const Transform& other) const {
    if (this == &other) return true;
    for (auto ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor.get() == &other) return true;
    return false;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Uses the virtual localPosition rather than the stored field, so a derived transform can
    // compute its own.
    const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotationValue, localScaleValue);
    const auto parent = parentTransform.lock();
    return parent ? parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    const auto parent = parentTransform.lock();
    return parent ? parent->localToWorldMatrix().MultiplyPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 value) {
    const auto parent = parentTransform.lock();
    SetLocalPosition(parent ? parent->worldToLocalMatrix().MultiplyPoint(value) : value);
}

Quaternion Transform::rotation() const {
    const auto parent = parentTransform.lock();
    return parent ? parent->rotation() * localRotationValue : localRotationValue;
}

void Transform::SetRotation(Quaternion value) {
    const auto parent = parentTransform.lock();
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->rotation()) * value : value);
}

// Move numbers only grow, so a later move anywhere in the chain raises the maximum. With moves 5
// here, 9 on the parent and 7 above it, the mark is latest 9, depth 3.
Transform::PlacementMark Transform::Placement() const {
    PlacementMark mark{moved, 1};
    for (auto ancestor = parentTransform.lock(); ancestor; ancestor = ancestor->parentTransform.lock()) {
        mark.latest = std::max(mark.latest, ancestor->moved);
        ++mark.depth;
    }
    return mark;
}

Vector3 Transform::lossyScale() const {
    const auto parent = parentTransform.lock();
    return parent ? Vector3::Scale(parent->lossyScale(), localScaleValue) : localScaleValue;
}

void Transform::SetFields(const FieldValues& fields) {
    SetLocalPosition(fields.Vector3Value("position", localPosition()));
    // Position and scale fall back to their current values; rotation is written only if present,
    // which spares the quaternion a trip through Euler angles.
    if (fields.Find("rotation")) SetLocalEulerAngles(fields.Vector3Value("rotation"));
    SetLocalScale(fields.Vector3Value("scale", localScaleValue));
}

} // namespace Engine
