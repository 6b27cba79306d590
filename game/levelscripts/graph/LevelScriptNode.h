#pragma once

#include "framework/flow/nodes/Node.h"
#include "game/board/levels/LevelScriptNodes.h"

#include <memory>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

/// The base of every node of a level script. Nodes of a level script hand the level's field to each
/// other as the only element of a push's argument array; the script gives every node the level
/// space's live context when it launches.
class LevelScriptNode : public Korvane::Nodes::Node,
                        public ILevelScriptNode,
                        public std::enable_shared_from_this<LevelScriptNode> {
public:
    /// The live context of the level space, given at each launch; not saved.
    std::shared_ptr<Korvane::ContentManager::LiveContext> context;

    /// Takes the live context of the run (the script's launch hands it to every node first).
    void SetContext(std::shared_ptr<Korvane::ContentManager::LiveContext> value) override;
    /// Called once when the script launches, after every node has its context; nothing by default.
    void OnLauch() override;
    /// Drops the context when it is that run's; a later run's context stays.
    void OnClose(const std::shared_ptr<Korvane::ContentManager::LiveContext>& closing) override;

    /// The first field among a push's arguments, or none.
    static std::shared_ptr<Field> FindField(const Korvane::Nodes::Arguments& args);
    /// The first field among the arguments when it is alive, else none.
    static std::shared_ptr<Field> FindLiveField(const Korvane::Nodes::Arguments& args);
    /// A one-element argument array holding the field.
    static Korvane::Nodes::Arguments With(const std::shared_ptr<Field>& field);
};

/// Whether the field exists and is not killed.
bool IsAlive(const std::shared_ptr<Field>& field);

} // namespace KMatchThree::Core
