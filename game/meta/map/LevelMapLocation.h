#pragma once

#include "framework/core/spaces/SpacePhysicalItem.h"
#include "game/meta/map/LevelMapLocationBody.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace KMatchThree::Seasons {

class LevelButton;

/// One location of the map while it is in view: its picture and the level buttons it made.
class LevelMapLocation : public Korvane::Spaces::SpacePhysicalItem {
public:
    /// The buttons made for this location, in level order; killed with it.
    std::vector<std::shared_ptr<LevelButton>> buttons;

    /// The picture, or none before it is emitted.
    std::shared_ptr<LevelMapLocationBody> locationBody() const;
    /// The position's y.
    float yPosition() const { return position().y; }
    float TopEdge() const;
    float BottomEdge() const;
    float TopPosition() const { return yPosition() + TopEdge(); }
    float BottomPosition() const { return yPosition() + BottomEdge(); }
    float TopVisible() const;
    float BottomVisible() const;

    /// The body is a location picture.
    std::type_index BodyType() const override { return std::type_index(typeid(LevelMapLocationBody)); }
    /// The base, then every location component of the picture comes alive with this context.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The buttons go with the location.
    void OnKill() override;
};

} // namespace KMatchThree::Seasons
