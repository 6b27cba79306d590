#pragma once

#include "game/levelscripts/graph/LevelScriptNode.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {

/// The base of the nodes that push when an event of a field happens: a field pushed into "Events"
/// is subscribed to once.
class FieldEventNode : public LevelScriptNode {
public:
    /// 0 "Output": pushed with the field when its event happens.
    Korvane::Nodes::Port outputPort{*this, 0, "Output", Korvane::Nodes::Port::Info::Output};
    /// 1 "Events": a push with a live field subscribes the node to that field.
    Korvane::Nodes::Port eventsPort{*this, 1, "Events", Korvane::Nodes::Port::Info::Input};

    /// The fields the node has subscribed to (run time only; only grows, dead fields stay).
    std::vector<std::weak_ptr<Field>> registeredField;

    Korvane::Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// A push at "Events" whose first field is alive and not yet registered registers it and calls
    /// RegisterEvent; anything else is ignored.
    void OnPortPushed(const Korvane::Nodes::Port& sourcePort, const Korvane::Nodes::Port& targetPort,
                      const Korvane::Nodes::Arguments& args) override;
    /// Subscribes the node to its event of the field.
    virtual void RegisterEvent(const std::shared_ptr<Field>& field) = 0;

private:
    bool IsRegistered(const std::shared_ptr<Field>& field) const;
};

/// Pushes the field on "Output" when its gameplay starts (the field's level-start event).
class OnFieldStartNode : public FieldEventNode {
public:
    /// Adds a handler to the field's onLevelStart, beside the handlers already there.
    void RegisterEvent(const std::shared_ptr<Field>& field) override;
};

} // namespace KMatchThree::Core
