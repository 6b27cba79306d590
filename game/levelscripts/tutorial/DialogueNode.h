#pragma once

#include "game/board/levels/LevelScriptNodes.h"
#include "game/levelscripts/graph/ActionNode.h"
#include "game/levelscripts/tutorial/Instructions.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Dialogues {

/// One tutorial step of a level script: runs its instructions side by side against the run's
/// dialogue once the board waits for the player, then passes the field on. After a skip only steps
/// that clear the dialogue still run.
class DialogueNode : public KMatchThree::Core::ActionNode, public KMatchThree::Core::ILocalizedLevelScriptNode {
public:
    /// The step's instructions ("instructions", a typed list).
    std::vector<std::shared_ptr<Instruction>> instructions;

    /// The editor icon.
    std::string IconName() const override { return "Speech"; }
    /// Writes the node's keys, then "instructions".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads them back; elements of unknown classes are left out.
    void Deserialize(const Serialization::Reader& reader) override;
    /// The step.
    Enumerator Logic(Nodes::Arguments args) override;
    /// The full language keys ("dialogue/" + key) of every instruction.
    std::vector<std::string> GetLocalizationKeys(const KMatchThree::Core::LevelScriptBase& script) const override;
    /// Whether the list holds a clear instruction.
    bool HasClear() const;
};

} // namespace Korvane::Dialogues
