#pragma once

#include "framework/ui/scroll/VirtualizedScrollBase.h"
#include "framework/ui/scroll/VirtualizedScrollItem.h"

#include <any>
#include <memory>
#include <vector>

namespace Korvane::UI {

/// The legacy scroll over the list of its template child, which it copies for every shown item.
class VirtualizedScrollLegacy : public VirtualizedScrollBase<VirtualizedScrollItem, std::any> {
public:
    /// The template child's items; none without a template child.
    std::vector<std::any> GetList() override;
    /// The child found among the scroll's children at initialisation.
    const std::shared_ptr<VirtualizedScrollItem>& templateItem() const { return prototype; }
    /// Reads the shared fields and "itemHeight".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
    /// A copy of the template child made from the engine template of the child's name.
    std::shared_ptr<VirtualizedScrollItem> EmitItem() override;
    void UpdateItem(VirtualizedScrollItem& child, const std::any& item) override;

private:
    std::shared_ptr<VirtualizedScrollItem> prototype;
    bool reported = false;
};

} // namespace Korvane::UI
