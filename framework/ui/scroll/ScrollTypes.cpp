/*
 * The scroll classes are entered in the type registry here, each under a text name and with its
 * base class as the second template argument.
 */
#include "framework/ui/scroll/ScrollTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/scroll/VirtualizedScroll.h"
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"
#include "framework/ui/scroll/VirtualizedScrollLegacy.h"

namespace Korvane {

void RegisterScrollTypes() {
    using namespace UI;
    TypeRegistry& registry = TypeRegistry::Instance();
    // ScrollStrip has pure virtual methods and cannot be instantiated itself; it is entered ahead
    // of the two scrolls that name it as base.
    registry.Register<ScrollStrip, Behaviour>("Korvane.UI.ScrollStrip");
    registry.Register<VirtualizedScroll, ScrollStrip>("Korvane.UI.VirtualizedScroll");
    registry.Register<VirtualizedScrollLegacy, ScrollStrip>("Korvane.UI.VirtualizedScrollLegacy");
    registry.Register<VirtualizedScrollItemBody, ContentManager::ContextedBehaviour>(
        "Korvane.UI.VirtualizedScrollItemBody");
    registry.Register<VirtualizedScrollItem, BaseBehaviour>("Korvane.UI.VirtualizedScrollItem");
}

} // namespace Korvane
