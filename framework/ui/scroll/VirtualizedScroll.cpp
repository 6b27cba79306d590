/*
 * A list of data items is laid out along the strip, and bodies are held only for those that
 * overlap the view. SetSources makes the entries, RefreshDimensions gives them offsets and sizes
 * from their templates, and Build shows or hides each one for the current position. Bodies are
 * obtained and released through the provider, so an entry has to be hidden before it is dropped.
 */
#include "framework/ui/scroll/VirtualizedScroll.h"

#include "engine/platform/Debug.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"

namespace Korvane::UI {

std::shared_ptr<VirtualizedScrollItemBody> VirtualizedScroll::ItemInfo::GetBodyPrefab() {
    if (!looked) {
        // The flag is set before the lookup, so a failed lookup is remembered too. A template or
        // provider that arrives later is not seen by this entry, only by entries made in a new
        // SetSources call.
        looked = true;
        const auto owner = list.lock();
        if (owner && source) prefab = owner->prefabProvider()->GetPrefab(source->GetBodyPrefabName());
    }
    return prefab;
}

std::shared_ptr<VirtualizedScrollItemBody> VirtualizedScroll::ItemInfo::Show() {
    if (visible) return body;
    const auto owner = list.lock();
    const auto from = GetBodyPrefab();
    if (!owner || !from) return nullptr;
    body = owner->prefabProvider()->Emit(from);
    if (!body) return nullptr;
    // Only a successful emit gets here, so after a failure the next Build tries again.
    visible = true;
    source->SetupBody(body);
    return body;
}

void VirtualizedScroll::ItemInfo::Hide() {
    if (!visible) return;
    // The entry gives up its body before the release call, so a nested Hide returns at once and
    // cannot release it twice.
    visible = false;
    const auto released = std::move(body);
    body = nullptr;
    if (const auto owner = list.lock())
        owner->prefabProvider()->Remove(released);
    else if (released)
        released->Kill();
}

void VirtualizedScroll::ItemInfo::Refresh() {
    if (visible && body) source->SetupBody(body);
}

const std::shared_ptr<IPrefabProvider>& VirtualizedScroll::prefabProvider() {
    if (!_prefabProvider) _prefabProvider = std::make_shared<AssetManagerPrefabProvider>();
    return _prefabProvider;
}

void VirtualizedScroll::SetSources(std::vector<std::shared_ptr<IVirtualizedScrollItem>> sources) {
    // Clearing the entries would only drop their pointers, without handing the bodies back to the
    // provider.
    HideAll();
    entries.clear();
    entries.reserve(sources.size());
    const auto self = std::dynamic_pointer_cast<VirtualizedScroll>(shared_from_this());
    for (auto& source : sources) {
        ItemInfo entry;
        entry.source = std::move(source);
        entry.list = self;
        entries.push_back(std::move(entry));
    }
    RefreshDimensions();
}

void VirtualizedScroll::RefreshDimensions() {
    float offset = 0;
    bool measured = false;
    for (ItemInfo& entry : entries) {
        entry.position = offset;
        const auto prefab = entry.GetBodyPrefab();
        if (!prefab) {
            // An item without a template takes no room and is never shown; each missing name is
            // reported once per scroll, however long the list.
            entry.size = 0;
            const std::string name = entry.source ? entry.source->GetBodyPrefabName() : std::string("(no item)");
            if (missingTemplates.insert(name).second)
                Engine::Debug::LogError("VirtualizedScroll: no body template \"" + name + "\"; its items are skipped");
            continue;
        }
        const bool horizontal = orientation == Orientation::LeftToRight || orientation == Orientation::RightToLeft;
        entry.size = horizontal ? prefab->size.x : prefab->size.y;
        offset += entry.size + spacing;
        measured = true;
    }
    // The last gap is taken off again: sizes 100 and 50 with spacing 10 give offsets 0 and 110, a
    // running offset of 170 and a length of 160. Without the flag, a list with no templates would
    // get -10.
    length = measured ? offset - spacing : 0;
    position = Clamp(position);
    Build();
}

void VirtualizedScroll::Build() {
    if (!isActiveAndEnabled()) return;
    const float viewFrom = position;
    const float viewTo = position + viewSize();
    const float start = startPadding();
    for (ItemInfo& entry : entries) {
        const float from = start + entry.position;
        const float to = from + entry.size;
        // Both comparisons include equality, so an item that merely touches an edge of the view
        // has a body as well.
        if (entry.GetBodyPrefab() && from <= viewTo && viewFrom <= to) {
            if (const auto body = entry.Show()) Align(body->rectTransform(), from, to);
        } else {
            entry.Hide();
        }
    }
}

void VirtualizedScroll::Refresh() {
    for (ItemInfo& entry : entries) entry.Refresh();
}

void VirtualizedScroll::CenterTo(const std::shared_ptr<IVirtualizedScrollItem>& item, float duration) {
    // Items are matched by address, not by content, and a null item matches nothing, which leaves
    // the position unchanged.
    CenterToFirst([&item](const IVirtualizedScrollItem& candidate) { return &candidate == item.get(); }, duration);
}

void VirtualizedScroll::CenterToFirst(const std::function<bool(const IVirtualizedScrollItem&)>& accepts,
                                      float duration) {
    for (const ItemInfo& entry : entries)
        if (entry.source && accepts(*entry.source)) {
            CenterOn(entry.position, entry.size, duration);
            return;
        }
}

void VirtualizedScroll::HideAll() {
    for (ItemInfo& entry : entries) entry.Hide();
}

void VirtualizedScroll::OnKill() {
    // The bodies go back to the provider before the base class handles the kill, because Align
    // made them children of this strip.
    HideAll();
    ScrollStrip::OnKill();
}

} // namespace Korvane::UI
