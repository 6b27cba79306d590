#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/ui/UIRefresh.h"
#include "game/board/levels/LevelScriptBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Shapes {
class KLine2D;
} // namespace Korvane::Shapes

namespace Korvane::Colors {
class UIColorScheme;
} // namespace Korvane::Colors

namespace KMatchThree::Core {
class LevelScriptOrdered;
class LevelWorld;
} // namespace KMatchThree::Core

namespace KMatchThree::Seasons {

class LevelButton;
class LevelMapLocation;
class LevelMapLocationBody;

/// A vertically scrolling map of one world: location pictures stacked bottom to top, each with the
/// buttons of a run of levels, joined by a line. Only the locations near the camera exist; they come
/// when they scroll into view and go when they leave it.
class LevelMap : public Korvane::GameEntity,
                 public Korvane::Serialization::ISerializableID,
                 public Korvane::UI::IUIRefresh {
public:
    /// One slot of the column, whether or not its location is in view.
    class LocationInfo {
    public:
        std::weak_ptr<LevelMap> map;
        /// The location template of the slot.
        std::shared_ptr<LevelMapLocationBody> prefab;
        /// The live location while in view, else none.
        std::shared_ptr<LevelMapLocation> location;
        /// Position in the map's locations, from 0.
        std::size_t index = 0;
        /// Level points of all earlier locations: the index of this location's first level.
        std::int32_t firstLevel = 0;
        float bottom = 0;
        float top = 0;
        float bottomVisible = 0;
        float topVisible = 0;
        /// The last visibility test.
        bool visible = false;

        /// Makes the location, places it on the slot and fills its buttons and the line; false when
        /// the picture cannot be made.
        bool Create();
        /// Kills the location and its buttons.
        void Remove();
    };

    /// The map's camera bounds: the column of locations, less half a view at each end, and at the bottom a
    /// banner's height beyond it.
    class CameraLimiter : public Korvane::Spaces::CameraOperatorLimiter {
    public:
        /// x 0, width 0, y the first location's bottom, height the column's length.
        Engine::Rect edges;
        /// The share of the view's height at its bottom that the advert banner covers (its strip is 160 of the
        /// screens' 1920): the view may go that far below the column, so the first levels stand clear of it.
        static constexpr float bannerShare = 160.0f / 1920.0f;

        explicit CameraLimiter(const LevelMap& map);
        bool CropPosition(Engine::Vector2 position, Engine::Vector2& cropped, Engine::Vector2 viewSize,
                          float allowedOffset) override;
        Engine::Vector2 GetOffset(Engine::Vector2, Engine::Vector2) override { return {}; }
        float CropZoom(float zoom) override { return zoom; }
        float GetZoomTarget(float zoom) override { return zoom; }
        /// The view is ten units wide, a location picture's width.
        void SetupCamera(const std::shared_ptr<Korvane::Spaces::SpaceCamera>& camera) override;
    };

    /// The catalogue "LevelMaps" (read-only content folder, plain text), loaded at first use.
    static Korvane::Serialization::Storage<LevelMap>& storage();
    /// Forgets the catalogue, so the next use reads it again.
    static void ResetStorage();

    std::string worldName;
    std::string levelButtonName;
    std::string levelLineName;
    std::vector<std::string> locations;
    Engine::Color fieldColor = Engine::Color::white();

    /// The world whose name is worldName, kept once found; for the base world's name in a catalogue
    /// that spreads the base levels over worlds of their own, those worlds' levels in level order.
    std::shared_ptr<Core::LevelWorld> world();
    /// The templates found for locations, missing ones dropped.
    const std::vector<std::shared_ptr<LevelMapLocationBody>>& locationTemplates() const { return templates; }
    /// One slot per entry of locations, in order.
    std::vector<LocationInfo> locationInfos;
    std::shared_ptr<Korvane::Spaces::SpaceCamera> camera;
    std::shared_ptr<Korvane::Spaces::CameraOperator> cameraOperator;
    std::shared_ptr<Korvane::Shapes::KLine2D> line;
    /// The camera height that shows the current level.
    float currentLevelPosition = 0;

    std::string ID() const override { return id; }
    void ID(std::string value) override { id = std::move(value); }

    /// Moves the camera to the current level.
    void ShowCurrentLevel();
    /// The world's level with that order, or none.
    std::shared_ptr<Core::LevelScriptOrdered> GetCurrentLevel(std::int32_t levelOrder);
    /// Writes the field colour as "Main.Field" into the current colour scheme and refreshes the UI.
    void SetupField(const std::shared_ptr<Korvane::Spaces::Space>& space);
    /// Sets "Main.Field" of the scheme to the field colour.
    void FillColorScheme(Korvane::Colors::UIColorScheme& scheme) const;
    /// Re-applies the button states of the visible locations.
    void Refresh() override;
    /// Always refreshed.
    bool visible() const override { return true; }

    /// Makes every visible slot's location and removes every invisible one's.
    void OnMove();
    /// Crops the camera to the limiter again when the screen changes.
    void OnScreenResize();
    /// Fills a slot's location with its buttons.
    void FillButtons(LocationInfo& info);
    /// The background the map gives the world's level of that order when it places its button: the location
    /// the button sits on and its height there. Empty when the map has no place for the level.
    Core::LevelBackgroundInfo BackgroundOf(std::int32_t order);
    /// Redraws the line through every button of the visible slots.
    void BuildLine();
    /// Applies the locked, open and current states to buttons.
    void ApplyButtonStates(const std::vector<std::shared_ptr<LevelButton>>& buttons) const;

    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    void OnEnable() override;

    /// The entity's entries, then "worldName", "levelButton", "levelLine", "locations" and "fieldColor".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    void BuildLocations();

    std::string id;
    std::shared_ptr<Core::LevelWorld> worldCache;
    std::vector<std::shared_ptr<LevelMapLocationBody>> templates;
    std::uint64_t moveToken = 0;
    std::uint64_t resizeToken = 0;
    bool subscribedToMove = false;
    bool subscribedToResize = false;
};

} // namespace KMatchThree::Seasons
