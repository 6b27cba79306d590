/*
 * Records the flow classes in the shared type registry, each under a full text name and with a
 * base class, then hands over to the registration of the user path types.
 */
#include "framework/flow/launch/FlowTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/graphs/NodeSystem.h"
#include "framework/flow/logic/AndBoleanNode.h"
#include "framework/flow/logic/IfNode.h"
#include "framework/flow/logic/LogNode.h"
#include "framework/flow/logic/OrBoleanNode.h"
#include "framework/flow/nodes/BasicNode.h"
#include "framework/flow/userpath/UserPathTypes.h"
#include "framework/serialization/text/ISerializable.h"

namespace Korvane {

void RegisterFlowTypes() {
    using namespace Nodes;
    using Serialization::ISerializable;
    // Node::GetTitle looks up the node's class in this registry, and a class it does not find gets
    // an empty default title.
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<NodeSystem, ISerializable>("Korvane.Nodes.NodeSystem");
    types.Register<Node, ISerializable>("Korvane.Nodes.Node");
    // Bases come before the classes that name them: Node, then BasicNode, then the logic nodes.
    types.Register<BasicNode, Node>("Korvane.Nodes.BasicNode");
    types.Register<IfNode, BasicNode>("Korvane.Nodes.IfNode");
    types.Register<AndBoleanNode, BasicNode>("Korvane.Nodes.AndBoleanNode");
    types.Register<OrBoleanNode, BasicNode>("Korvane.Nodes.OrBoleanNode");
    types.Register<LogNode, BasicNode>("Korvane.Nodes.LogNode");
    Core::RegisterUserPathTypes();
}

} // namespace Korvane
