/*
 * Cuts the links between slots that have a wall between them and places the pictures of those
 * walls. The walls arrive through SetupVariable; entering the space stores the slot registry,
 * subscribes to its bakes and applies the walls once. Each Apply cuts straight links, then
 * diagonal ones, then recomputes falling targets and rebuilds the pictures. Links are only ever
 * cut here, so taking a wall out of info does not join two slots again by itself.
 */
#include "game/board/gravitation/Walls.h"

#include "engine/scene/Transform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <array>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;
using Korvane::Utilities::OrientationLine;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

constexpr std::int32_t Flag(Side side) { return static_cast<std::int32_t>(side); }
constexpr std::int32_t Flag(OrientationLine line) { return static_cast<std::int32_t>(line); }

/// The sets of sides at a corner that get a corner picture: every angle, never a straight run.
constexpr std::array<std::int32_t, 9> cornerShapes = {15, 10, 9, 6, 5, 14, 13, 11, 7};

} // namespace

// A wall is stored once, in the entry of the slot that has it on its left or bottom edge, so both
// neighbours must resolve to the same entry. The right side of (2,3) and the left side of (3,3)
// both give coordinate (3,3) with Horizontal; the top of (2,3) and the bottom of (2,4) both give
// (2,4) with Vertical.
Walls::WallInfo Walls::WallInfo::GetWall(int2 coordinate, Side side, const CoordinateSet& slots) {
    WallInfo wall;
    if (!Sides::IsStraight(side) || !slots.contains(coordinate + side)) return wall;
    wall.exist = true;
    if (side == Side::Top || side == Side::Bottom) {
        wall.orientation = OrientationLine::Vertical;
        wall.coord = side == Side::Top ? coordinate + Side::Top : coordinate;
    } else {
        wall.orientation = OrientationLine::Horizontal;
        wall.coord = side == Side::Right ? coordinate + Side::Right : coordinate;
    }
    return wall;
}

bool Walls::WallInfo::IsWall(int2 coordinate, Side side, const CoordinateSet& slots, const WallsVariable& walls) {
    const WallInfo wall = GetWall(coordinate, side, slots);
    if (!wall.exist) return false;
    const std::int32_t* flags = walls.orientations.Find(wall.coord);
    // One entry can hold both orientations, so the flag is tested by mask and not by equality.
    return flags && (*flags & Flag(wall.orientation)) != 0;
}

void Walls::Apply() {
    const auto registry = slots();
    if (!registry) return;
    // The set is complete before any link is cut, because the wall test needs to know whether a
    // neighbouring slot exists at all.
    CoordinateSet coordinates;
    for (const auto& [coordinate, slot] : registry->all) coordinates.insert(coordinate);
    // Every slot is visited with all its straight sides, so a wall is met from both of its slots
    // and the link is cut in both directions.
    for (const auto& [coordinate, slot] : registry->all)
        for (const Side side : Sides::straight)
            if (coordinates.contains(coordinate + side) && WallInfo::IsWall(coordinate, side, coordinates, info))
                slot->SetNear(side, nullptr);
    // Runs after the straight pass because it reads the links as they stand now, including the
    // cuts just made.
    for (const auto& [coordinate, slot] : registry->all)
        for (const Side side : Sides::slanted) {
            if (!coordinates.contains(coordinate + side) || !(*slot)[side]) continue;
            const auto a = (*slot)[Sides::Rotate(side, 1)];
            const auto b = (*slot)[Sides::Rotate(side, -1)];
            // A diagonal link stays only if both slots beside it are still linked from here, and
            // each of them still has its own link two rotation steps from this diagonal. One
            // missing link of the four is enough to cut it.
            const bool keeps = a && (*a)[Sides::Rotate(side, -2)] && b && (*b)[Sides::Rotate(side, 2)];
            if (!keeps) slot->SetNear(side, nullptr);
        }
    // Falling targets depend on the neighbour links, so they are recomputed once all cuts are
    // done.
    for (const auto& [coordinate, slot] : registry->all) slot->CalculateFallingSlot();
    BuildBodies();
}

// Creates one picture and keeps it in bodies for KillBodies. Returns false when the asset gives no
// object, which the callers take as a sign to stop trying that name.
bool Walls::Place(const std::string& name, float x, float y) {
    const auto board = field();
    auto picture = Korvane::ContentManager::AssetManager::Emit<Korvane::Spaces::SpaceObject>(
        name, board ? board->fieldContext : context());
    if (!picture) return false;
    const auto transform = picture->transform();
    // The parent is set before the local values below, so that they count relative to the board's
    // root.
    if (board && board->root) transform->SetParent(board->root, false);
    transform->SetLocalRotation(Engine::Quaternion::identity());
    transform->SetLocalScale({1, 1, 1});
    transform->SetLocalPosition({x, y, 0});
    bodies.push_back(std::move(picture));
    return true;
}

void Walls::BuildBodies() {
    // Apply runs again after every bake; without this the pictures would pile up.
    KillBodies();
    constexpr float pitch = Slot::Offset;
    const auto& entries = info.orientations.entries();
    // A Horizontal entry separates slots side by side, so it takes the upright picture, placed on
    // the left edge at half height: entry (2,3) lands at 2 and 3.5 pitches. A failed Place ends
    // only this loop; the other picture kinds are still tried.
    if (!verticalWallBodyName.empty())
        for (const auto& [coordinate, flags] : entries)
            if ((flags & Flag(OrientationLine::Horizontal)) != 0 &&
                !Place(verticalWallBodyName, static_cast<float>(coordinate.X()) * pitch,
                       (static_cast<float>(coordinate.Y()) + 0.5f) * pitch))
                break;
    // The bottom edge of (2,3) is centred at 2.5 and 3 pitches.
    if (!horizontalWallBodyName.empty())
        for (const auto& [coordinate, flags] : entries)
            if ((flags & Flag(OrientationLine::Vertical)) != 0 &&
                !Place(horizontalWallBodyName, (static_cast<float>(coordinate.X()) + 0.5f) * pitch,
                       static_cast<float>(coordinate.Y()) * pitch))
                break;
    if (cornerBodyName.empty()) return;
    // Collects, for each grid corner, the sides on which a wall leaves it. Corner (x,y) is the
    // lower left corner of slot (x,y).
    CoordinateMap corners;
    const auto add = [&corners](int2 corner, Side side) {
        const std::int32_t* held = corners.Find(corner);
        // Joins the new side to those already held, since several walls can meet at one corner.
        corners.Set(corner, (held ? *held : 0) | Flag(side));
    };
    // Each wall touches two corners. If entry (2,3) has both flags, corner (2,3) gets Top and
    // Right, which form an angle, while (2,4) gets only Bottom and (3,3) only Left.
    for (const auto& [coordinate, flags] : entries) {
        if ((flags & Flag(OrientationLine::Horizontal)) != 0) {
            add(coordinate, Side::Top);
            add(coordinate + Side::Top, Side::Bottom);
        }
        if ((flags & Flag(OrientationLine::Vertical)) != 0) {
            add(coordinate, Side::Right);
            add(coordinate + Side::Right, Side::Left);
        }
    }
    for (const auto& [corner, sides] : corners.entries())
        if (std::find(cornerShapes.begin(), cornerShapes.end(), sides) != cornerShapes.end() &&
            !Place(cornerBodyName, static_cast<float>(corner.X()) * pitch, static_cast<float>(corner.Y()) * pitch))
            break;
}

void Walls::KillBodies() {
    // The list is emptied before the first Kill, so code that runs during the removal never finds
    // a half-killed list in bodies.
    const auto placed = std::move(bodies);
    bodies.clear();
    for (const auto& picture : placed)
        if (picture) picture->Kill();
}

std::vector<std::type_index> Walls::GetVariblesTypes() const {
    auto types = LevelSlotExtension::GetVariblesTypes();
    types.emplace_back(typeid(WallsVariable));
    return types;
}

void Walls::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    LevelSlotExtension::SetupVariable(variable);
    if (const auto* walls = dynamic_cast<const WallsVariable*>(&variable)) info = *walls;
}

// The walls themselves are not written here; they travel separately as a WallsVariable.
void Walls::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelSlotExtension::Serialize(writer);
    writer.Write("verticalWallBody", verticalWallBodyName);
    writer.Write("horizontalWallBody", horizontalWallBodyName);
    writer.Write("cornerBody", cornerBodyName);
}

void Walls::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelSlotExtension::Deserialize(reader);
    reader.Read("verticalWallBody", verticalWallBodyName);
    reader.Read("horizontalWallBody", horizontalWallBodyName);
    reader.Read("cornerBody", cornerBodyName);
}

void Walls::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelSlotExtension::OnAddToSpace(target);
    const auto own = context();
    const auto found = own ? own->GetArgument<Slots>() : nullptr;
    registry = found;
    if (found) {
        // The handler holds only a weak pointer, so the subscription does not keep this object
        // alive.
        std::weak_ptr<Walls> weak = std::static_pointer_cast<Walls>(shared_from_this());
        bakeToken = found->onBaked.Add([weak] {
            if (const auto self = weak.lock()) self->Apply();
        });
    }
    // Covers a bake that happened before the subscription. Without a registry it returns at once
    // and places no pictures.
    Apply();
}

void Walls::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    // Uses the registry stored on entering; if that is already gone, there is nothing left to
    // unsubscribe from.
    if (const auto found = slots()) found->onBaked.Remove(bakeToken);
    KillBodies();
    LevelSlotExtension::OnRemoveFromSpace(target);
}

} // namespace KMatchThree::Core
