#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/values/Int2.h"
#include "framework/core/values/Side.h"
#include "framework/core/values/SortingLayerAndOrder.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace KMatchThree::Core {

/// The older board-shape renderer, used for the outline of see-through top layers: a quad per slot,
/// border quads along the open sides and corner quads at outer and inner corners, textured from
/// rectangles of an atlas. It rebuilds in its per-frame step when marked dirty.
class SlotRendererLegacy : public Korvane::Spaces::SpaceObject {
public:
    /// The material given to the renderer on every rebuild when rewriteMaterial is set.
    std::shared_ptr<Engine::Material> material;
    /// Whether every rebuild gives the renderer the material.
    bool rewriteMaterial = false;
    /// The colour of every vertex.
    Engine::Color color = Engine::Color::white();
    /// The sorting layer and order given to the renderer on every rebuild.
    Korvane::Utilities::SortingLayerAndOrder sorting;

    /// Insets of the open sides, in slot units.
    float offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    /// Border widths in slot units; 0 switches that side's border quads off.
    float sizeLeft = 0, sizeRight = 0, sizeTop = 0, sizeBottom = 0;
    /// Whether the slot quads themselves are drawn.
    bool innerMesh = true;
    /// Atlas rectangles of the outer corners (named as in the atlas, not as on the board).
    Engine::Rect oTL, oTR, oBL, oBR;
    /// Atlas rectangles of the inner corners.
    Engine::Rect iTL, iTR, iBL, iBR;
    /// Atlas rectangles of the borders.
    Engine::Rect BL, BR, BB, BT;

    /// The coordinates drawn, without duplicates.
    const std::vector<Korvane::Utilities::int2>& slots() const { return slotList; }
    /// True while a rebuild is due.
    bool isDirty() const { return dirty; }
    /// The mesh; none before the first rebuild or clear.
    const std::shared_ptr<Engine::Mesh>& mesh() const { return shape; }
    /// The mesh's name: the object's name and "_SRMesh".
    const std::string& meshName() const { return shapeName; }

    /// Replaces the coordinates (dropping duplicates) and marks dirty.
    void Rebuild(const std::vector<Korvane::Utilities::int2>& coordinates);
    /// Marks dirty.
    void Rebuild() { dirty = true; }
    /// Appends the coordinates not present yet and marks dirty.
    void AddSlots(const std::vector<Korvane::Utilities::int2>& coordinates);
    /// Appends the coordinate when not present yet and marks dirty.
    void AddSlot(Korvane::Utilities::int2 coordinate);
    /// Empties the coordinates and the mesh; a pending rebuild stays pending.
    void Clear();
    /// Builds the mesh now.
    void RebuildImmediate();
    /// Developer command: the twelve-slot test shape of the board background.
    void Test();

    /// The atlas rectangle of an outer corner; throws for a straight side.
    Engine::Rect OuterCornerRect(Korvane::Utilities::Side side) const;
    /// The atlas rectangle of an inner corner; throws for a straight side.
    Engine::Rect InnerCornerRect(Korvane::Utilities::Side side) const;
    /// The atlas rectangle of a border; throws for a diagonal side.
    Engine::Rect BorderRect(Korvane::Utilities::Side side) const;
    /// The border width of a straight side in slot units; 0 for any other.
    float BorderSize(Korvane::Utilities::Side side) const;

    /// Reads the offsets and sizes ("offsetLeft", "sizeTop", ...), "innerMesh", "color",
    /// "sortingOrder", "texture" (the material's texture) and the atlas rectangles ("oTL" ... "BT"
    /// as "x,y,width,height").
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Update() override;

private:
    void MakeMesh();

    std::vector<Korvane::Utilities::int2> slotList;
    std::shared_ptr<Engine::Mesh> shape;
    std::string shapeName;
    bool dirty = false;
};

} // namespace KMatchThree::Core
