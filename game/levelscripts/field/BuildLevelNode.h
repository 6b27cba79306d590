#pragma once

#include "game/board/levels/LevelScriptNodes.h"
#include "game/levelscripts/graph/ActionNode.h"

#include <memory>
#include <string>

namespace KMatchThree::Core {

class Level;

/// The heart of a level's graph: turns the field design it holds into a playing field, shows it,
/// hands the field to the nodes behind it, starts play, and answers for a lost level. It builds one
/// field at a time: while its field lives, further triggers do nothing.
class BuildLevelNode : public ActionNode, public ILevelDesignNode {
public:
    /// The field design ("level").
    std::shared_ptr<Level> level;
    /// The field it built last; none at first.
    std::shared_ptr<Field> field;

    /// "LevelIcon".
    std::string IconName() const override;
    /// A pull at "Output" answers one value, the current field (none before the first build); a pull
    /// at another port answers an empty sequence.
    Korvane::Nodes::Answer OnPortPulled(const Korvane::Nodes::Port& sourcePort,
                                        const Korvane::Nodes::Port& targetPort) override;
    /// The build, started by a push with the previous stage's field or with none.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
    /// The design the node builds.
    std::shared_ptr<Level> GetLevel() const override { return level; }
    /// Drops the field with the context when both are that run's.
    void OnClose(const std::shared_ptr<Korvane::ContentManager::LiveContext>& closing) override;
    /// What a lost level does: the failed play log, the fail popup and the page "LevelFailed".
    void OnLevelFailed(const std::shared_ptr<Field>& failed) const;

    /// Writes "level" after "ID".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "level" after "ID".
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    void SetHitAllChips() const;
};

} // namespace KMatchThree::Core
