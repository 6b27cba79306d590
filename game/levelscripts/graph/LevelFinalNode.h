#pragma once

#include "framework/core/routines/Enumerator.h"
#include "game/levelscripts/graph/LevelScriptNode.h"

namespace KMatchThree::Core {

/// The base of the nodes that end a level script's flow: one input, "Trigger", whose push starts
/// Logic on the level space's routine core.
class LevelFinalNode : public LevelScriptNode {
public:
    /// 0 "Trigger": a push here starts the node's work.
    Korvane::Nodes::Port triggerPort{*this, 0, "Trigger", Korvane::Nodes::Port::Info::Input};

    Korvane::Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// A push at "Trigger" calls OnTrigger with its arguments; other pushes are ignored.
    void OnPortPushed(const Korvane::Nodes::Port& sourcePort, const Korvane::Nodes::Port& targetPort,
                      const Korvane::Nodes::Arguments& args) override;

    /// The node's work, given the arguments of the push that triggered it.
    virtual Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) = 0;
    /// Runs Logic on the level space's routine core.
    virtual void OnTrigger(const Korvane::Nodes::Arguments& args);
};

} // namespace KMatchThree::Core
