#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/scroll/ScrollStrip.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace Korvane::UI {

/// The older virtualized scroll: items of one length (itemHeight) shown by child objects of kind C
/// that are kept by index, deactivated when their index leaves the view and reused for new ones.
template <class C, class I> class VirtualizedScrollBase : public ScrollStrip {
public:
    VirtualizedScrollBase() : ScrollStrip(0.5f) {}

    /// The length of every item along the strip.
    float itemHeight = 50;

    /// The data items shown now.
    virtual std::vector<I> GetList() = 0;
    float totalSize() const override {
        return count > 0 ? static_cast<float>(count) * (itemHeight + spacing) - spacing : 0;
    }
    /// The children that show items now, by index.
    const std::map<int, std::shared_ptr<C>>& children() const { return shown; }

    void RefreshDimensions() override {
        count = static_cast<int>(GetList().size());
        position = Clamp(position);
        Build();
    }
    /// Every shown child takes its item's data again.
    void Refresh() override {
        const std::vector<I> list = GetList();
        for (const auto& [index, child] : shown)
            if (index < static_cast<int>(list.size())) UpdateItem(*child, list[static_cast<std::size_t>(index)]);
    }
    void Build() override {
        if (!isActiveAndEnabled()) return;
        const std::vector<I> list = GetList();
        count = static_cast<int>(list.size());
        const float step = itemHeight + spacing;
        int first = 0;
        int last = 0;
        if (step > 0) {
            const float start = position - startPadding();
            const float end = start + viewSize();
            first = std::max(0, static_cast<int>(std::floor((start + spacing) / step)));
            last = std::min(count, static_cast<int>(std::ceil(end / step)));
        }
        for (auto it = shown.begin(); it != shown.end();) {
            if (it->first >= first && it->first < last) {
                ++it;
                continue;
            }
            if (const auto object = it->second->gameObject()) object->SetActive(false);
            spare.push_back(it->second);
            it = shown.erase(it);
        }
        for (int index = first; index < last; ++index) {
            auto found = shown.find(index);
            if (found == shown.end()) {
                std::shared_ptr<C> child;
                while (!spare.empty() && !child) {
                    child = spare.back();
                    spare.pop_back();
                    if (!Engine::IsAlive(child->gameObject())) child = nullptr;
                }
                if (!child) child = EmitItem();
                if (!child) continue;
                if (const auto object = child->gameObject()) object->SetActive(true);
                UpdateItem(*child, list[static_cast<std::size_t>(index)]);
                found = shown.emplace(index, child).first;
            }
            const float from = startPadding() + static_cast<float>(index) * step;
            Align(std::dynamic_pointer_cast<Engine::RectTransform>(found->second->transform()), from,
                  from + itemHeight);
        }
    }

protected:
    /// A new child to show items in, or none.
    virtual std::shared_ptr<C> EmitItem() = 0;
    /// Writes an item into a child.
    virtual void UpdateItem(C& child, const I& item) = 0;

private:
    std::map<int, std::shared_ptr<C>> shown;
    std::vector<std::shared_ptr<C>> spare;
    int count = 0;
};

} // namespace Korvane::UI
