#pragma once

#include "framework/debugview/console/ICommand.h"

#include <functional>
#include <map>
#include <memory>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

namespace Korvane::Console {

/// "scene": walks the scene hierarchy from a selection ("@Root" when none): lists children, selects by
/// index, name, parent or root, shows an object's components and destroys it.
class SceneResearch final : public ICommand {
public:
    SceneResearch();
    std::string GetName() const override { return "scene"; }
    CommandRoutine Execute(std::vector<std::string> arguments) override;
    std::optional<std::string> Help() const override;

    /// The members of a component, one "   name: value" line each: the enabled state of a behaviour,
    /// the local placement of a transform, and what the component lists of itself; secrets left out.
    static std::string DescribeMembers(const Engine::Component& component);
    /// The short class name of a component.
    static std::string TypeName(const Engine::Component& component);

private:
    using Sublogic = std::function<CommandRoutine(std::vector<std::string>)>;
    std::vector<std::shared_ptr<Engine::GameObject>> Children() const;
    std::shared_ptr<Engine::GameObject> Selected() const;
    std::string SelectedName() const;
    CommandRoutine List();
    CommandRoutine Select(std::vector<std::string> words);
    CommandRoutine Details();
    CommandRoutine Destroy();

    std::map<std::string, Sublogic, std::less<>> sublogics;
    std::weak_ptr<Engine::GameObject> currentObject;
};

} // namespace Korvane::Console
