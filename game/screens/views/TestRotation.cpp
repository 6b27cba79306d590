/*
 * Walks an object between two markers on x and y, leaving its z alone. OnEnable resolves the
 * markers, stores their positions and puts the object on the first; Update then moves it each
 * frame and flips dir on arrival. The walking flag keeps Update idle unless both markers were
 * found.
 */
#include "game/screens/views/TestRotation.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/values/EngineMath.h"

namespace {

Engine::Vector2 LocalPoint(const Engine::GameObject& object) {
    const Engine::Vector3 local = object.transform()->localPosition();
    return {local.x, local.y};
}

} // namespace

void TestRotation::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const std::string* path = fields.Find("trStart")) trStart.SetPath(*path);
    if (const std::string* path = fields.Find("trEnd")) trEnd.SetPath(*path);
    speed = fields.Float("speed", speed);
}

void TestRotation::OnEnable() {
    walking = false;
    const auto object = gameObject();
    if (!object) return;
    const auto start = trStart.Resolve(*object);
    const auto end = trEnd.Resolve(*object);
    if (!start || !end) return;
    // These are copies, so a marker that moves later is not followed until the next enable. They
    // are used as the object's own local position, so the markers' parent spaces should match its
    // own.
    points = {LocalPoint(*start), LocalPoint(*end)};
    position = points[0];
    dir = 0;
    walking = true;
    const Engine::Vector3 local = object->transform()->localPosition();
    object->transform()->SetLocalPosition({position.x, position.y, local.z});
}

void TestRotation::Update() {
    const auto own = transform();
    if (!walking || !own) return;
    deltaDistance = speed * Engine::Time::DeltaTime();
    // The target index is 1 - dir: with dir 0 it is points[1], the end marker, and with dir 1 it
    // is points[0]. Any length left over is dropped, because the next Update sets deltaDistance
    // anew.
    position = Korvane::EngineMath::MoveByPath(position, points[1 - dir], deltaDistance);
    // Length left over means the marker was reached within this step: the next step heads back.
    if (deltaDistance > 0) dir = 1 - dir;
    const Engine::Vector3 local = own->localPosition();
    own->SetLocalPosition({position.x, position.y, local.z});
}
