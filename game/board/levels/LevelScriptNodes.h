#pragma once

#include "framework/core/contexts/LiveContext.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class Level;
class LevelScriptBase;

/// What a level script asks of the nodes of its graph that act in a level run. The level-script
/// nodes live above the board and implement this; the script finds them among its nodes.
class ILevelScriptNode {
public:
    virtual ~ILevelScriptNode() = default;
    /// Hands the node the live context of the run.
    virtual void SetContext(std::shared_ptr<Korvane::ContentManager::LiveContext> context) = 0;
    /// Called once when the script launches, after every node has its context.
    virtual void OnLauch() = 0;
    /// Called when the run of that context ends: the node lets go of what it holds of that run.
    virtual void OnClose(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) = 0;
};

/// A node that carries localized texts.
class ILocalizedLevelScriptNode {
public:
    virtual ~ILocalizedLevelScriptNode() = default;
    /// The localization keys the node uses in that script.
    virtual std::vector<std::string> GetLocalizationKeys(const LevelScriptBase& script) const = 0;
};

/// A node that holds a field design under "level": the build node of a board.
class ILevelDesignNode {
public:
    virtual ~ILevelDesignNode() = default;
    /// The design the node builds; none when it holds none.
    virtual std::shared_ptr<Level> GetLevel() const = 0;
};

} // namespace KMatchThree::Core
