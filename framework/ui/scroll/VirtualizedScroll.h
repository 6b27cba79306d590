#pragma once

#include "framework/ui/scroll/IPrefabProvider.h"
#include "framework/ui/scroll/IVirtualizedScrollItem.h"
#include "framework/ui/scroll/ScrollStrip.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Korvane::UI {

class VirtualizedScroll;

/// A long list of data items in a scrolling strip that has pooled bodies only for the items in view.
/// Each item's length along the strip is the size of its body template.
class VirtualizedScroll : public ScrollStrip {
public:
    /// One data item of the list and its place on the strip.
    class ItemInfo {
    public:
        /// Offset from the start of the strip.
        float position = 0;
        /// Length along the strip.
        float size = 0;
        std::shared_ptr<IVirtualizedScrollItem> source;
        std::weak_ptr<VirtualizedScroll> list;
        /// The live body, or none.
        std::shared_ptr<VirtualizedScrollItemBody> body;
        /// True while the entry owns a body.
        bool visible = false;

        /// The body template named by the item, looked up once; none when there is none.
        std::shared_ptr<VirtualizedScrollItemBody> GetBodyPrefab();
        /// Emits a body from the template and fills it (when not visible yet); the body, or none.
        std::shared_ptr<VirtualizedScrollItemBody> Show();
        /// Releases the body (when visible).
        void Hide();
        /// Fills the body again (when visible).
        void Refresh();

    private:
        std::shared_ptr<VirtualizedScrollItemBody> prefab;
        bool looked = false;
    };

    VirtualizedScroll() : ScrollStrip(1) {}

    /// The entries, one per data item, in list order.
    const std::vector<ItemInfo>& infos() const { return entries; }
    /// Where bodies come from; the asset registry's pool unless another provider was set.
    const std::shared_ptr<IPrefabProvider>& prefabProvider();
    /// Replaces the body provider.
    void prefabProvider(std::shared_ptr<IPrefabProvider> provider) { _prefabProvider = std::move(provider); }

    /// Hides every body and replaces the entries with one per item; an empty list empties the strip.
    template <class I> void SetList(const std::vector<std::shared_ptr<I>>& items) {
        std::vector<std::shared_ptr<IVirtualizedScrollItem>> sources;
        sources.reserve(items.size());
        for (const auto& item : items) sources.push_back(item);
        SetSources(std::move(sources));
    }
    /// Empties the strip and releases all bodies.
    void SetList(std::nullptr_t) { SetSources({}); }
    /// Recomputes item positions and the strip's length, clamps the position and rebuilds.
    void RefreshDimensions() override;
    /// Centres the strip on the entry of that very item.
    void CenterTo(const std::shared_ptr<IVirtualizedScrollItem>& item, float duration);
    /// Centres on the first entry whose item is an SL the filter accepts.
    template <class SL> void CenterTo(const std::function<bool(const SL&)>& filter, float duration) {
        CenterToFirst(
            [&filter](const IVirtualizedScrollItem& item) {
                const auto* typed = dynamic_cast<const SL*>(&item);
                return typed && (!filter || filter(*typed));
            },
            duration);
    }
    /// Every entry with a body writes its item into the body again.
    void Refresh() override;
    /// Shows the bodies of the entries in view and hides the others; only while active and enabled.
    void Build() override;
    float totalSize() const override { return length; }

protected:
    void OnKill() override;

private:
    void SetSources(std::vector<std::shared_ptr<IVirtualizedScrollItem>> sources);
    void CenterToFirst(const std::function<bool(const IVirtualizedScrollItem&)>& accepts, float duration);
    void HideAll();

    std::vector<ItemInfo> entries;
    std::shared_ptr<IPrefabProvider> _prefabProvider;
    float length = 0;
    std::set<std::string> missingTemplates;
};

} // namespace Korvane::UI
