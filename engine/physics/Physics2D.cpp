/*
 * Connects the engine's colliders and rigid bodies to one shared Box2D world. Each step copies
 * transforms into the bodies, advances the world, copies the results back and only then delivers
 * the contacts queued on the way. A collider hangs its fixture on the body of its object's enabled
 * rigid body, or on a static body of its own, and is rebuilt whenever that choice or its shape
 * changes. Components hold raw Box2D pointers that are null while nothing exists in the world, so
 * settings made in that state are stored and applied on creation.
 */
#include "engine/physics/Physics2D.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Engine angles are in degrees and Box2D's in radians: dividing by this gives radians (90 becomes
// about 1.571), multiplying gives degrees.
constexpr float degrees = 180.0f / 3.14159265358979f;

// Box2D reports Begin and End through the listener; Stay is added by Step for contacts that go on
// touching.
enum class ContactKind { Begin, Stay, End };

// The references are weak because a handler of an earlier event may destroy a collider before this
// one is delivered, and a queued event must not keep it alive.
struct ContactEvent {
    ContactKind kind;
    std::weak_ptr<Collider2D> a;
    std::weak_ptr<Collider2D> b;
};

// Reads back the address that Rebuild stores in the fixture's user data.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

std::weak_ptr<Collider2D> WeakOf(Collider2D* collider) {
    return std::static_pointer_cast<Collider2D>(collider->shared_from_this());
}

// Only queues events, because Box2D locks the world during its callbacks and bodies or fixtures
// cannot be created or destroyed there. Ends also arrive outside a step, when a touching fixture
// is destroyed; those wait in the queue for the next dispatch.
class Listener final : public b2ContactListener {
public:
    std::vector<ContactEvent>* events = nullptr;
    void BeginContact(b2Contact* contact) override { Add(ContactKind::Begin, contact); }
    void EndContact(b2Contact* contact) override { Add(ContactKind::End, contact); }

private:
    void Add(ContactKind kind, b2Contact* contact) {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a && b) events->push_back({kind, WeakOf(a), WeakOf(b)});
    }
};

// Tells every receiver on self's object about other. Dispatch calls it twice with the roles
// swapped, so each side sees the opposite collider first in its Collision2D.
void Deliver(ContactKind kind, const std::shared_ptr<Collider2D>& self, const std::shared_ptr<Collider2D>& other,
             bool trigger) {
    const auto object = self->gameObject();
    // An earlier handler may have destroyed the object in the meantime.
    if (!IsAlive(object)) return;
    const Collision2D collision{other, self};
    // Walks a copy, since a handler may add or remove components; the shared pointers also keep
    // each receiver alive during its call.
    for (const auto& component : std::vector<std::shared_ptr<Component>>(object->GetAllComponents())) {
        auto* receiver = dynamic_cast<IContactReceiver2D*>(component.get());
        if (!receiver) continue;
        Guarded([&] {
            if (trigger) {
                if (kind == ContactKind::Begin) receiver->OnTriggerEnter2D(other);
                if (kind == ContactKind::Stay) receiver->OnTriggerStay2D(other);
                if (kind == ContactKind::End) receiver->OnTriggerExit2D(other);
            } else {
                if (kind == ContactKind::Begin) receiver->OnCollisionEnter2D(collision);
                if (kind == ContactKind::Stay) receiver->OnCollisionStay2D(collision);
                if (kind == ContactKind::End) receiver->OnCollisionExit2D(collision);
            }
        });
    }
}

/// Pairs of colliders that pass through each other, kept by address and tested by Box2D's filter.
class IgnoreFilter final : public b2ContactFilter {
public:
    std::vector<std::pair<const Collider2D*, const Collider2D*>> pairs;
    // Orders the two addresses so that (a, b) and (b, a) become the same entry.
    static std::pair<const Collider2D*, const Collider2D*> Key(const Collider2D* a, const Collider2D* b) {
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    }
    bool Ignored(const Collider2D* a, const Collider2D* b) const {
        return std::find(pairs.begin(), pairs.end(), Key(a, b)) != pairs.end();
    }
    // Needed when a collider dies: a later one allocated at the same address would otherwise
    // inherit its ignored pairs.
    void Forget(const Collider2D* collider) {
        std::erase_if(pairs,
                      [collider](const auto& pair) { return pair.first == collider || pair.second == collider; });
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        // The search is linear and runs for each candidate pair, so the common case without
        // ignored pairs skips it.
        return pairs.empty() || !Ignored(ColliderOf(a), ColliderOf(b));
    }
};

} // namespace

/// The Box2D world and the engine components in it.
struct PhysicsWorld2D {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    SimulationMode2D mode = SimulationMode2D::FixedUpdate;
    Listener listener;
    IgnoreFilter filter;
    // These lists do not own their entries; OnEnable adds a component and OnDisable takes it out
    // again.
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<ContactEvent> events;

    PhysicsWorld2D() { Attach(); }
    // Box2D keeps plain pointers to the listener and filter, so this has to run again for every
    // new world.
    void Attach() {
        listener.events = &events;
        world->SetContactListener(&listener);
        world->SetContactFilter(&filter);
    }

    static PhysicsWorld2D& Get() {
        static PhysicsWorld2D state;
        // Registers the two loop systems once, on first use. Both check the mode on each call, so
        // switching it needs no new registration, and any other mode leaves stepping to
        // Physics2D::Simulate.
        static const bool hooked = [] {
            PlayerLoop::AddSystem(PlayerLoopPhase::FixedUpdate, [] {
                if (state.mode == SimulationMode2D::FixedUpdate) state.Step(Time::DeltaTime());
            });
            PlayerLoop::AddSystem(PlayerLoopPhase::Update, [] {
                if (state.mode == SimulationMode2D::Update) state.Step(Time::DeltaTime());
            });
            return true;
        }();
        (void)hooked;
        return state;
    }

    static void Place(b2Body* body, const Transform& place) {
        const Vector3 at = place.position();
        const float angle = place.eulerAngles().z / degrees;
        const b2Vec2 current = body->GetPosition();
        // Only a difference above 1e-5 is written, because each write also wakes the body and
        // would keep it from sleeping.
        if (std::fabs(current.x - at.x) > 1e-5f || std::fabs(current.y - at.y) > 1e-5f ||
            std::fabs(body->GetAngle() - angle) > 1e-5f) {
            body->SetTransform({at.x, at.y}, angle);
            // A sleeping body would keep its old contacts after a move.
            body->SetAwake(true);
        }
    }

    void PushTransforms() {
        for (Rigidbody2D* body : bodies)
            if (auto place = body->transform(); place && body->handle)
                Place(static_cast<b2Body*>(body->handle), *place);
        // Only colliders with a static body of their own need this; the others move with their
        // rigid body.
        for (Collider2D* collider : colliders)
            if (auto place = collider->transform(); place && collider->ownBody)
                Place(static_cast<b2Body*>(collider->ownBody), *place);
    }

    void PullTransforms() {
        for (Rigidbody2D* body : bodies) {
            auto* handle = static_cast<b2Body*>(body->handle);
            const auto place = body->transform();
            // The simulation does not move static bodies, so their transforms stay as they were
            // set.
            if (!handle || !place || handle->GetType() == b2_staticBody) continue;
            const b2Vec2 at = handle->GetPosition();
            // Box2D knows only x, y and one angle, so depth and the other two rotations are
            // carried over unchanged.
            place->SetPosition({at.x, at.y, place->position().z});
            const Vector3 euler = place->eulerAngles();
            place->SetEulerAngles({euler.x, euler.y, handle->GetAngle() * degrees});
        }
    }

    bool Step(float seconds) {
        // Written as a negation so that NaN is refused as well as zero and negative times. Events
        // already queued stay for the next real step.
        if (!(seconds > 0)) return false;
        PushTransforms();
        // Eight velocity and three position iterations: more would stiffen stacks and joints at a
        // higher cost.
        world->Step(seconds, 8, 3);
        PullTransforms();
        for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
            // The list also holds pairs whose bounding boxes merely overlap.
            if (!contact->IsTouching()) continue;
            Collider2D* a = ColliderOf(contact->GetFixtureA());
            Collider2D* b = ColliderOf(contact->GetFixtureB());
            if (!a || !b) continue;
            // A contact that began in this step is reported as Enter only; its first Stay follows
            // one step later.
            const bool begun = std::any_of(events.begin(), events.end(), [&](const ContactEvent& event) {
                return event.kind == ContactKind::Begin && event.a.lock().get() == a && event.b.lock().get() == b;
            });
            if (!begun) events.push_back({ContactKind::Stay, WeakOf(a), WeakOf(b)});
        }
        // Comes last so that handlers see the moved transforms and an unlocked world, which they
        // may change.
        Dispatch();
        return true;
    }

    // With their handles cleared, surviving components find nothing to destroy when they are
    // disabled or deleted later. Gravity, mode and ignored pairs return to their defaults as well.
    void Reset() {
        // Whatever still lives loses its shapes: the world that held them is gone.
        for (Rigidbody2D* body : bodies) body->handle = nullptr;
        for (Collider2D* collider : colliders) {
            collider->fixture = nullptr;
            collider->ownBody = nullptr;
        }
        bodies.clear();
        colliders.clear();
        events.clear();
        filter.pairs.clear();
        world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        mode = SimulationMode2D::FixedUpdate;
        Attach();
    }

    void Dispatch() {
        // The queue is emptied first, so contacts ended by a handler, for example by disabling a
        // collider, go to the next dispatch instead of altering the list being walked.
        const std::vector<ContactEvent> pending = std::move(events);
        events.clear();
        for (const ContactEvent& event : pending) {
            const auto a = event.a.lock();
            const auto b = event.b.lock();
            // If either collider is gone, the event is dropped for both sides, so the survivor
            // gets no Exit.
            if (!a || !b) continue;
            // The trigger flags are read at delivery, not when the contact happened, and one
            // trigger is enough to make the pair an overlap.
            const bool trigger = a->isTrigger() || b->isTrigger();
            Deliver(event.kind, a, b, trigger);
            Deliver(event.kind, b, a, trigger);
        }
    }
};

// Collider2D

Collider2D::~Collider2D() {
    Detach();
    PhysicsWorld2D::Get().filter.Forget(this);
}

void Collider2D::SetOffset(Vector2 value) {
    shift = value;
    Rebuild();
}

void Collider2D::SetIsTrigger(bool value) {
    trigger = value;
    // The sensor flag can change on the live fixture, so no rebuild is needed; without a fixture,
    // Rebuild applies the stored value later.
    if (fixture) static_cast<b2Fixture*>(fixture)->SetSensor(value);
}

// A disabled rigid body counts as none, which makes Rebuild fall back to a static body.
std::shared_ptr<Rigidbody2D> Collider2D::attachedRigidbody() const {
    const auto body = GetComponent<Rigidbody2D>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return fixture && static_cast<b2Fixture*>(fixture)->TestPoint({point.x, point.y});
}

void Collider2D::SetFields(const FieldValues& fields) {
    shift = fields.Vector2Value("offset", shift);
    trigger = fields.Bool("isTrigger", trigger);
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().colliders.push_back(this);
    Rebuild();
}

void Collider2D::OnDisable() {
    std::erase(PhysicsWorld2D::Get().colliders, this);
    Detach();
}

// The fixture goes before the own body, because destroying a body frees its fixtures and would
// leave the pointer dangling. Both pointers end up null, so a second call does nothing.
void Collider2D::Detach() {
    PhysicsWorld2D& state = PhysicsWorld2D::Get();
    if (fixture) {
        auto* shape = static_cast<b2Fixture*>(fixture);
        shape->GetBody()->DestroyFixture(shape);
        fixture = nullptr;
    }
    if (ownBody) {
        state.world->DestroyBody(static_cast<b2Body*>(ownBody));
        ownBody = nullptr;
    }
}

void Collider2D::Rebuild() {
    // Always starting from nothing keeps a collider at one fixture at most, and leaves a disabled
    // one with none.
    Detach();
    if (!isActiveAndEnabled()) return;
    const auto place = transform();
    if (!place) return;
    PhysicsWorld2D& state = PhysicsWorld2D::Get();
    const auto body = attachedRigidbody();
    b2Body* target = body ? static_cast<b2Body*>(body->body()) : nullptr;
    // Also taken when the rigid body has no Box2D body yet; its OnEnable rebuilds the colliders
    // and moves them over, so the order in which the components are enabled does not matter.
    if (!target) {
        b2BodyDef definition;
        definition.type = b2_staticBody;
        const Vector3 at = place->position();
        definition.position = {at.x, at.y};
        definition.angle = place->eulerAngles().z / degrees;
        target = state.world->CreateBody(&definition);
        ownBody = target;
    }
    // Scale is baked into the shape. PushTransforms copies only position and angle, so a later
    // change of scale shows after the next rebuild.
    const Vector3 scale = place->lossyScale();
    auto* created = static_cast<b2Fixture*>(AddShape(target, scale.x, scale.y));
    // A shape too small to create leaves the collider without a fixture: it makes no contacts and
    // OverlapPoint returns false.
    if (!created) return;
    created->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    created->SetSensor(trigger);
    fixture = created;
}

void BoxCollider2D::SetSize(Vector2 value) {
    extent = value;
    Rebuild();
}

void BoxCollider2D::SetFields(const FieldValues& fields) {
    Collider2D::SetFields(fields);
    extent = fields.Vector2Value("size", extent);
}

void* BoxCollider2D::AddShape(void* body, float scaleX, float scaleY) const {
    // An extent of 2 by 1 at scale (1.5, 1) gives half sizes 1.5 and 0.5. Absolute values let a
    // mirrored object keep a valid box, while the offset below keeps its sign and is mirrored with
    // it.
    const float halfWidth = std::fabs(extent.x * scaleX) / 2, halfHeight = std::fabs(extent.y * scaleY) / 2;
    // Refuses NaN as well as boxes too thin for a usable polygon.
    if (!(halfWidth > 0.0005f) || !(halfHeight > 0.0005f)) return nullptr;
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight, {offset().x * scaleX, offset().y * scaleY}, 0);
    b2FixtureDef definition;
    definition.shape = &shape;
    // With density 1 a dynamic body's mass equals its area, so a 3 by 1 box weighs 3.
    definition.density = 1;
    // Box2D clones the shape, so the local one may go out of scope.
    return static_cast<b2Body*>(body)->CreateFixture(&definition);
}

void CircleCollider2D::SetRadius(float value) {
    circleRadius = value;
    Rebuild();
}

void CircleCollider2D::SetFields(const FieldValues& fields) {
    Collider2D::SetFields(fields);
    circleRadius = fields.Float("radius", circleRadius);
}

void* CircleCollider2D::AddShape(void* body, float scaleX, float scaleY) const {
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
    // becomes 1.5.
    const float scaled = std::fabs(circleRadius) * std::max(std::fabs(scaleX), std::fabs(scaleY));
    if (!(scaled > 0.0005f)) return nullptr;
    b2CircleShape shape;
    shape.m_p = {offset().x * scaleX, offset().y * scaleY};
    shape.m_radius = scaled;
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1;
    return static_cast<b2Body*>(body)->CreateFixture(&definition);
}

// Rigidbody2D

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    if (!handle) return;
    std::erase(PhysicsWorld2D::Get().bodies, this);
    PhysicsWorld2D::Get().world->DestroyBody(static_cast<b2Body*>(handle));
    handle = nullptr;
}

void Rigidbody2D::OnEnable() {
    const auto place = transform();
    // An existing handle means the body is already in the world; a second one would leak the
    // first.
    if (!place || handle) return;
    PhysicsWorld2D& state = PhysicsWorld2D::Get();
    b2BodyDef definition;
    definition.type = ToBox2D(type);
    const Vector3 at = place->position();
    definition.position = {at.x, at.y};
    definition.angle = place->eulerAngles().z / degrees;
    definition.gravityScale = gravityFactor;
    definition.enabled = simulating;
    // Brings back the velocities that OnDisable saved, or those set while there was no body.
    definition.linearVelocity = {pendingVelocity.x, pendingVelocity.y};
    definition.angularVelocity = pendingAngular / degrees;
    handle = state.world->CreateBody(&definition);
    state.bodies.push_back(this);
    // Moves the object's colliders from their own static bodies onto the new one.
    RebuildColliders();
}

void Rigidbody2D::OnDisable() {
    if (!handle) return;
    PhysicsWorld2D& state = PhysicsWorld2D::Get();
    auto* body = static_cast<b2Body*>(handle);
    // The velocities live in the body, so they must be read out before it is destroyed.
    pendingVelocity = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
    pendingAngular = body->GetAngularVelocity() * degrees;
    const auto object = gameObject();
    // Fixtures have to leave first: destroying the body frees them, and the colliders would keep
    // dangling pointers.
    if (object)
        for (const auto& collider : object->GetComponents<Collider2D>()) collider->Detach();
    std::erase(state.bodies, this);
    state.world->DestroyBody(body);
    handle = nullptr;
    // Runs after the handle is null, so the colliders find no body and settle on static ones of
    // their own.
    RebuildColliders();
}

void Rigidbody2D::RebuildColliders() {
    const auto object = gameObject();
    if (!object) return;
    for (const auto& collider : object->GetComponents<Collider2D>()) collider->Rebuild();
}

// Without a body only the stored value changes, and OnEnable uses it; gravity scale, simulated and
// the velocities follow the same pattern.
void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    type = value;
    if (handle) static_cast<b2Body*>(handle)->SetType(ToBox2D(value));
}

// The body has priority over the transform, so a transform moved since the last step shows here
// only after the next one.
Vector2 Rigidbody2D::position() const {
    if (handle) return {static_cast<b2Body*>(handle)->GetPosition().x, static_cast<b2Body*>(handle)->GetPosition().y};
    const auto place = transform();
    return place ? place->position().xy() : Vector2{};
}

// Writes both transform and body, so queries before the next step already use the new place and
// PushTransforms finds nothing to correct.
void Rigidbody2D::SetPosition(Vector2 value) {
    if (const auto place = transform()) place->SetPosition({value.x, value.y, place->position().z});
    if (handle) {
        auto* body = static_cast<b2Body*>(handle);
        body->SetTransform({value.x, value.y}, body->GetAngle());
        body->SetAwake(true);
    }
}

float Rigidbody2D::rotation() const {
    if (handle) return static_cast<b2Body*>(handle)->GetAngle() * degrees;
    const auto place = transform();
    return place ? place->eulerAngles().z : 0;
}

void Rigidbody2D::SetRotation(float value) {
    if (const auto place = transform()) {
        const Vector3 euler = place->eulerAngles();
        place->SetEulerAngles({euler.x, euler.y, value});
    }
    if (handle) {
        auto* body = static_cast<b2Body*>(handle);
        body->SetTransform(body->GetPosition(), value / degrees);
        body->SetAwake(true);
    }
}

Vector2 Rigidbody2D::velocity() const {
    if (!handle) return pendingVelocity;
    const b2Vec2 value = static_cast<b2Body*>(handle)->GetLinearVelocity();
    return {value.x, value.y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    pendingVelocity = value;
    if (handle) static_cast<b2Body*>(handle)->SetLinearVelocity({value.x, value.y});
}

float Rigidbody2D::angularVelocity() const {
    return handle ? static_cast<b2Body*>(handle)->GetAngularVelocity() * degrees : pendingAngular;
}

void Rigidbody2D::SetAngularVelocity(float value) {
    pendingAngular = value;
    if (handle) static_cast<b2Body*>(handle)->SetAngularVelocity(value / degrees);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityFactor = value;
    if (handle) static_cast<b2Body*>(handle)->SetGravityScale(value);
}

void Rigidbody2D::SetSimulated(bool value) {
    simulating = value;
    if (handle) static_cast<b2Body*>(handle)->SetEnabled(value);
}

// Acts over the next step, so its effect depends on the step length: force 4 on mass 2 for 0.02 s
// adds 0.04 to the velocity. Without a body the force is lost, not stored. The true argument wakes
// a sleeping body.
void Rigidbody2D::AddForce(Vector2 force) {
    if (handle) static_cast<b2Body*>(handle)->ApplyForceToCenter({force.x, force.y}, true);
}

// Changes the velocity at once, whatever the step length: impulse 4 on mass 2 adds 2.
void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (handle) static_cast<b2Body*>(handle)->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody2D::SetFields(const FieldValues& fields) {
    const int kind = fields.Int("bodyType", static_cast<int>(type));
    // A number outside 0 to 2 matches no body type and keeps the current one.
    if (kind >= 0 && kind <= 2) type = static_cast<RigidbodyType2D>(kind);
    gravityFactor = fields.Float("gravityScale", gravityFactor);
    simulating = fields.Bool("simulated", simulating);
}

// Physics2D

Vector2 Physics2D::gravity() {
    const b2Vec2 value = PhysicsWorld2D::Get().world->GetGravity();
    return {value.x, value.y};
}

void Physics2D::SetGravity(Vector2 value) { PhysicsWorld2D::Get().world->SetGravity({value.x, value.y}); }
SimulationMode2D Physics2D::simulationMode() { return PhysicsWorld2D::Get().mode; }
void Physics2D::SetSimulationMode(SimulationMode2D value) { PhysicsWorld2D::Get().mode = value; }
// Works in every mode, so in an automatic mode it adds to the steps of the player loop.
bool Physics2D::Simulate(float seconds) { return PhysicsWorld2D::Get().Step(seconds); }

std::shared_ptr<Collider2D> Physics2D::OverlapPoint(Vector2 point) {
    // Colliders are tested in the order they were enabled and the first hit wins. The test uses
    // the bodies' places, so transforms moved since the last step are not seen yet.
    for (Collider2D* collider : PhysicsWorld2D::Get().colliders)
        if (collider->OverlapPoint(point)) return std::static_pointer_cast<Collider2D>(collider->shared_from_this());
    return nullptr;
}

void Physics2D::IgnoreCollision(const std::shared_ptr<Collider2D>& a, const std::shared_ptr<Collider2D>& b,
                                bool ignore) {
    if (!a || !b || a == b) return;
    IgnoreFilter& filter = PhysicsWorld2D::Get().filter;
    const auto key = IgnoreFilter::Key(a.get(), b.get());
    const bool ignored = filter.Ignored(a.get(), b.get());
    // Returning when nothing changes keeps each pair in the list once and avoids a needless
    // refilter.
    if (ignore == ignored) return;
    if (ignore)
        filter.pairs.push_back(key);
    else
        std::erase(filter.pairs, key);
    // Box2D asks the filter again for existing contacts only after a refilter.
    for (Collider2D* collider : {a.get(), b.get()})
        if (collider->fixture) static_cast<b2Fixture*>(collider->fixture)->Refilter();
}

bool Physics2D::GetIgnoreCollision(const std::shared_ptr<Collider2D>& a, const std::shared_ptr<Collider2D>& b) {
    return a && b && PhysicsWorld2D::Get().filter.Ignored(a.get(), b.get());
}

void Physics2D::Reset() { PhysicsWorld2D::Get().Reset(); }

} // namespace Engine
