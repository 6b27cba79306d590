#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Canvas;
class GameObject;
} // namespace Engine

namespace KMatchThree::Screens {

/// One screen's interface: a root object with a canvas of the game's reference size, the event system when
/// the scene has none yet, and the screen's panels made from their templates, registered as the launch would
/// have registered them had they been there (their tags, behaviour ids and pages).
struct ScreenCanvas {
    /// Parts made inside a panel: the place below the root, then the template.
    using Parts = std::vector<std::pair<std::string, std::string>>;

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Engine::Canvas> canvas;
    /// The event system made for this screen; none when the scene had one.
    std::shared_ptr<Engine::GameObject> events;

    /// What others add to a screen once its panels and parts are made and before they are registered.
    using Extension = std::function<void(const ScreenCanvas&)>;

    /// Builds the interface named so: the canvas (drawn in the sorting layer when one is named), the event
    /// system, the panels in order, then the parts and the extension. A panel or part without its template is
    /// logged and left out.
    static ScreenCanvas Build(const std::string& name, const std::vector<std::string>& panels, const Parts& parts = {},
                              const std::string& sortingLayer = {}, const Extension& extend = {});
    /// The object at a path below the root ("LobbyPanel/StartLevel"); none when there is none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;
    /// Destroys the root and the event system made for the screen.
    void Destroy();
};

} // namespace KMatchThree::Screens
