#pragma once

#include <memory>
#include <string>

namespace Korvane::UI {

class VirtualizedScrollItemBody;

/// A data item of a virtualized scroll: it names the template of its body and fills a body with its data.
class IVirtualizedScrollItem {
public:
    virtual ~IVirtualizedScrollItem() = default;
    /// Writes the item's data into the body.
    virtual void SetupBody(const std::shared_ptr<VirtualizedScrollItemBody>& body) = 0;
    /// The name of the body template.
    virtual std::string GetBodyPrefabName() const = 0;
};

} // namespace Korvane::UI
