#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"

#include <any>
#include <memory>
#include <vector>

namespace Korvane::UI {

class VirtualizedScrollLegacy;

/// A child of the legacy scroll that shows one item; the template child also provides the list.
class VirtualizedScrollItem : public BaseBehaviour {
public:
    VirtualizedScrollItem() : BaseBehaviour(false) {}

    /// The scroll the child belongs to.
    std::weak_ptr<VirtualizedScrollLegacy> scroll;

    /// Shows the item.
    virtual void UpdateInfo(const std::any& item) = 0;
    /// The items of the scroll.
    virtual std::vector<std::any> SourceProvider() = 0;
};

/// A legacy scroll child for items of one type: other items are ignored.
template <class T> class VirtualizedScrollItemOf : public VirtualizedScrollItem {
public:
    void UpdateInfo(const std::any& item) override {
        if (const T* typed = std::any_cast<T>(&item)) UpdateInfo(*typed);
    }
    /// Shows the typed item.
    virtual void UpdateInfo(const T& item) = 0;
};

} // namespace Korvane::UI
