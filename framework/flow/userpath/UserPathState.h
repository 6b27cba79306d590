#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/flow/nodes/Node.h"

#include <any>
#include <memory>

namespace Korvane::Core {

class UserPath;

/// A node of an application-flow graph that runs over time: each start is one run (OnStart, Logic to
/// its end, OnEnd) on the global routine core. A run keeps its node alive; nothing stops it from the
/// graph, and a second start while one run goes on starts another.
class UserPathState : public Nodes::Node, public std::enable_shared_from_this<UserPathState> {
public:
    /// Called once for every state of every path at launch; nothing by default.
    virtual void Initialize();
    /// Called when a run begins; nothing by default.
    virtual void OnStart();
    /// Called when a run's Logic has ended; nothing by default.
    virtual void OnEnd();
    /// The work of one run.
    virtual Enumerator Logic() = 0;

    /// Starts one run on the global routine core; its first step, and so everything the run does
    /// before its first wait, happens before this returns.
    void Start();
    /// The graph that holds the node as a user path; none when another kind of graph holds it.
    std::shared_ptr<UserPath> path() const;

private:
    static Enumerator Run(std::shared_ptr<UserPathState> state);
};

/// A state that starts the flow: it pushes "Output" when something happens.
class UserPathSource : public UserPathState {
public:
    /// 1 "Output": pushed when the source fires.
    Nodes::Port outputPort{*this, 1, "Output", Nodes::Port::Info::Output};

    Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
};

/// A state that runs when pushed at "Input" and pushes "Output" when its run ends, so filters joined
/// one after another run one after another.
class UserPathFilter : public UserPathState {
public:
    /// 0 "Input": a push here starts one run; its arguments are not used.
    Nodes::Port inputPort{*this, 0, "Input", Nodes::Port::Info::Input};
    /// 1 "Output": pushed, with no arguments, when a run ends.
    Nodes::Port outputPort{*this, 1, "Output", Nodes::Port::Info::Output};

    Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// A push at "Input" starts one run; other pushes are ignored.
    void OnPortPushed(const Nodes::Port& sourcePort, const Nodes::Port& targetPort,
                      const Nodes::Arguments& args) override;
    /// Pushes "Output".
    void OnEnd() override;
};

/// A source that offers a value to pulls at "Output" (a condition of the flow); started, it does
/// nothing.
class UserPathValueProvider : public UserPathSource {
public:
    /// A pull at "Output" answers the offered value, or nothing when none is offered now.
    Nodes::Answer OnPortPulled(const Nodes::Port& sourcePort, const Nodes::Port& targetPort) override;
    /// Ends at once.
    Enumerator Logic() override;
    /// The value the node offers now, if it offers one.
    virtual bool TryGetValue(std::any& value) = 0;
};

} // namespace Korvane::Core
