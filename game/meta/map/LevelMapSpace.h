#pragma once

#include "engine/scene/Component.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/spaces/Space.h"

#include <memory>
#include <string>

namespace Korvane::Spaces {
class SpaceCamera;
} // namespace Korvane::Spaces

namespace KMatchThree::Seasons {
class LevelMap;
} // namespace KMatchThree::Seasons

namespace KMatchThree::Core {

/// The space of the level map: a camera that moves only up and down, and one map of the catalogue.
class LevelMapSpace : public Korvane::Spaces::Space {
public:
    /// The id of the map the next space shows.
    static std::string& nextLevelMapID();

    std::shared_ptr<Korvane::Spaces::SpaceCamera> camera;
    std::shared_ptr<Seasons::LevelMap> levelMap;

protected:
    /// The camera, the map of nextLevelMapID (else the catalogue's first), the camera operator within
    /// the map's bounds, then the camera on the current level.
    Korvane::Enumerator Complete() override;
};

/// Turns the button on its object into the way to a map.
class LevelMapShowButton : public Engine::Behaviour {
public:
    /// The only map there is; any other id leads to the lobby.
    static constexpr const char* nightCity = "NightCity";

    LevelMapShowButton() : Engine::Behaviour(false) {}

    std::string levelMapID;

    /// Shows the map of levelMapID.
    void Show();
    /// Shows the map of that id: the loading page, the map's space, then the page "Map"; for any id but
    /// "NightCity" the lobby.
    static void Show(const std::string& ID);
    /// The routine of Show.
    static Korvane::Enumerator Showing(std::string ID);
    /// Installs the level space's hook that gives a level the field colour of its map.
    static void InstallFieldColours();

    /// Reads "levelMapID".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Makes Show the only action of the button on the same object.
    void OnEnable() override;
};

} // namespace KMatchThree::Core
