#pragma once

#include "framework/core/values/Int2.h"
#include "framework/core/values/Side.h"
#include "game/board/content/LevelExtension.h"
#include "game/board/gravitation/GravitationVariables.h"
#include "game/board/slots/Slots.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Korvane::Spaces {
class SpaceObject;
} // namespace Korvane::Spaces

namespace KMatchThree::Core {

/// Walls between neighbouring slots: they cut the neighbour links across them (and, by the corner
/// rule, diagonal links around them) after every bake, and place the wall pictures on the board.
class Walls : public LevelSlotExtension {
public:
    /// Slot coordinates in the registry's order.
    using CoordinateSet = std::set<Korvane::Utilities::int2, CoordinateOrder>;

    /// The wall between a coordinate and its neighbour on one side.
    struct WallInfo {
        bool exist = false;
        /// The coordinate whose entry holds the wall.
        Korvane::Utilities::int2 coord;
        Korvane::Utilities::OrientationLine orientation = Korvane::Utilities::OrientationLine::Horizontal;

        /// Where the wall between the coordinate and its neighbour would be written; none for a
        /// diagonal side or a neighbour without a slot.
        static WallInfo GetWall(Korvane::Utilities::int2 coordinate, Korvane::Utilities::Side side,
                                const CoordinateSet& slots);
        /// Whether the walls hold a wall there.
        static bool IsWall(Korvane::Utilities::int2 coordinate, Korvane::Utilities::Side side,
                           const CoordinateSet& slots, const WallsVariable& walls);
    };

    /// The design's walls.
    WallsVariable info;
    /// The picture of a wall between two slots side by side.
    std::string verticalWallBodyName;
    /// The picture of a wall between two slots one above the other.
    std::string horizontalWallBodyName;
    /// The picture where walls meet at an angle.
    std::string cornerBodyName;
    /// The pictures placed now.
    std::vector<std::shared_ptr<Korvane::Spaces::SpaceObject>> bodies;

    /// The field's slot registry, taken on entering the space.
    std::shared_ptr<Slots> slots() const { return registry.lock(); }

    /// Cuts the links across walls, recomputes the falling targets and rebuilds the pictures.
    void Apply();
    /// Places the pictures of every wall and corner.
    void BuildBodies();
    /// Removes every picture placed.
    void KillBodies();

    /// The level-content variables, then the walls.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Takes the walls.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// The level content's keys, then the three picture names.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Enters, follows every later bake and applies the walls.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops following the bakes and removes the pictures.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

private:
    bool Place(const std::string& name, float x, float y);
    std::weak_ptr<Slots> registry;
    std::uint64_t bakeToken = 0;
};

} // namespace KMatchThree::Core
