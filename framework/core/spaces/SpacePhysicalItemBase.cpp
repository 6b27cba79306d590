/*
 * Ties a space item to its body: joining a space emits the body from the template, hangs it under
 * the space's root, places it and then subscribes the item to the space's jobs. Enabling and
 * disabling the item switch the body's object too, while leaving the space or being killed ends
 * the body. A body may die before its item, so a set pointer alone does not count as an existing
 * body.
 */
#include "framework/core/spaces/SpacePhysicalItemBase.h"

#include "engine/scene/GameObject.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"

namespace Korvane::Spaces {

float SpacePhysicalItemBase::size() const { return Locked(sizeValue); }

void SpacePhysicalItemBase::size(float value) {
    Store(sizeValue, value);
    if (BodyExists()) body->transform()->SetLocalScale({value, value, value});
}

std::shared_ptr<Engine::Collider2D> SpacePhysicalItemBase::collider2D() {
    // A dead collider is looked up again on the current body; a missing one is not remembered, so
    // each call searches anew.
    if (Engine::IsAlive(colliderCache)) return colliderCache;
    colliderCache = BodyExists() ? body->gameObject()->GetComponent<Engine::Collider2D>() : nullptr;
    return colliderCache;
}

std::shared_ptr<Engine::Rigidbody2D> SpacePhysicalItemBase::rigidbody2D() {
    if (Engine::IsAlive(rigidbodyCache)) return rigidbodyCache;
    rigidbodyCache = BodyExists() ? body->gameObject()->GetComponent<Engine::Rigidbody2D>() : nullptr;
    return rigidbodyCache;
}

std::shared_ptr<SpaceObject> SpacePhysicalItemBase::EmitBody() {
    auto emitted = ContentManager::AssetManager::Emit<SpaceObject>(templateName, context());
    if (!emitted) return nullptr;
    // Parented before placing, because ApplyTransform sets a local scale that a later change of
    // parent could alter.
    if (const auto target = space(); target && target->root) emitted->transform()->SetParent(target->root, true);
    ApplyTransform(*emitted->transform());
    emitted->item = std::static_pointer_cast<SpacePhysicalItemBase>(shared_from_this());
    return emitted;
}

void SpacePhysicalItemBase::SetBody(std::shared_ptr<SpaceObject> value) {
    body = std::move(value);
    if (body) onSetBody.Invoke(body);
    // Runs for a null body too, unlike the event above; liveness is tested afterwards because
    // either may have ended the body.
    OnSetBody();
    if (!BodyExists()) return;
    const std::shared_ptr<GameEntity> self = shared_from_this();
    for (const auto& handler : body->gameObject()->GetComponentsInChildren<IOnSetBodyHandler>(false)) {
        const auto behaviour = std::dynamic_pointer_cast<Engine::Behaviour>(handler);
        if (behaviour && !behaviour->enabled()) continue;
        handler->OnSetBody(self);
    }
}

void SpacePhysicalItemBase::ApplyTransform(Engine::Transform& transform) {
    const float scale = size();
    transform.SetLocalScale({scale, scale, scale});
}

void SpacePhysicalItemBase::ApplyTransform() { ApplyTransform(*body->transform()); }

void SpacePhysicalItemBase::OnEnable() {
    GameEntity::OnEnable();
    if (BodyExists()) body->gameObject()->SetActive(true);
    if (const auto visibility = KindCast<Jobs::IVisibilitySpecified>(this)) {
        if (visibleState)
            visibility->OnVisible();
        else
            visibility->OnInvisible();
    }
}

void SpacePhysicalItemBase::OnDisable() {
    GameEntity::OnDisable();
    if (BodyExists()) body->gameObject()->SetActive(false);
}

void SpacePhysicalItemBase::OnKill() {
    // Destroying is virtual, so a body class can define its own ending here, whereas leaving a
    // space calls Kill directly.
    if (BodyExists()) body->Destroying();
    body.reset();
    GameEntity::OnKill();
}

void SpacePhysicalItemBase::OnAddToSpace(const std::shared_ptr<Space>& target) {
    GameEntity::OnAddToSpace(target);
    // The body must come before Subscribe: the linker jobs accept only items whose body is already
    // alive.
    if (!templateName.empty()) SetBody(EmitBody());
    if (target) target->Subscribe(SubscriberShare());
}

void SpacePhysicalItemBase::OnRemoveFromSpace(const std::shared_ptr<Space>& target) {
    onRemoveFromSpace.Invoke();
    GameEntity::OnRemoveFromSpace(target);
    if (BodyExists()) body->Kill();
}

bool SpacePhysicalItemBase::BodyExists() const { return body && body->IsAlive(); }

} // namespace Korvane::Spaces
