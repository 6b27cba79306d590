#pragma once

#include "game/board/content/LevelContent.h"
#include "game/board/levels/LevelScriptBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

namespace Korvane::Spaces {
class SpaceCamera;
} // namespace Korvane::Spaces

namespace KMatchThree::Seasons {
class LevelMapLocationBody;
} // namespace KMatchThree::Seasons

namespace KMatchThree::Core {

/// A map location's picture behind a level's board, as wide as the view and kept covering it while
/// the camera moves or zooms.
class LevelBackground : public LevelContent {
public:
    /// Which picture and at which height of it.
    using Info = LevelBackgroundInfo;

    /// The picture a level shows: the record the level carries (the map's or the test hook's), else the place
    /// the game's map gives a level of its number; empty when neither names one.
    static Info For(const LevelScriptBase& script);

    Info info;
    /// The vertical distance kept between the camera and the picture.
    float offset = 0;
    std::shared_ptr<Korvane::Spaces::SpaceCamera> camera;
    std::shared_ptr<Seasons::LevelMapLocationBody> locationBody;

    /// The picture's body for the record's name; a name that names no location picture is refused
    /// (logged) and nothing shows.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The body is a location picture.
    std::type_index BodyType() const override;
    /// A family of its own.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(LevelBackground)); }
    bool IsDisplayOnly() const override { return true; }

    /// Follows the camera: under it by offset, then fitted.
    void OnCameraMove();
    /// Scales the picture to the view's width and moves it so that it covers the view.
    void Fit();

private:
    void Unsubscribe();

    std::uint64_t moveToken = 0;
    std::uint64_t zoomToken = 0;
    std::uint64_t resizeToken = 0;
    bool subscribed = false;
};

} // namespace KMatchThree::Core
