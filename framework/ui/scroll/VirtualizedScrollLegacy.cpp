/*
 * Finds a template among the scroll's direct children, takes the item list from it and copies it
 * for the items to show. Initialisation has to come first: without a template the list is empty
 * and no copy is made. A copy is linked back to this scroll before its item is shown.
 */
#include "framework/ui/scroll/VirtualizedScrollLegacy.h"

#include "engine/platform/Debug.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Template.h"

namespace Korvane::UI {

std::vector<std::any> VirtualizedScrollLegacy::GetList() {
    return prototype ? prototype->SourceProvider() : std::vector<std::any>{};
}

void VirtualizedScrollLegacy::SetFields(const Engine::FieldValues& fields) {
    VirtualizedScrollBase::SetFields(fields);
    itemHeight = fields.Float("itemHeight", itemHeight);
}

void VirtualizedScrollLegacy::OnInitialize() {
    VirtualizedScrollBase::OnInitialize();
    const auto own = transform();
    if (!own) return;
    for (const auto& object : own->Children())
        if (auto item = object->GetComponent<VirtualizedScrollItem>()) {
            prototype = std::move(item);
            // The link back is weak, so the scroll and its template do not keep each other alive.
            prototype->scroll = std::dynamic_pointer_cast<VirtualizedScrollLegacy>(shared_from_this());
            object->SetActive(false);
            return;
        }
}

std::shared_ptr<VirtualizedScrollItem> VirtualizedScrollLegacy::EmitItem() {
    // The shared pointer can outlive the engine object, hence the separate alive check.
    if (!prototype || !Engine::IsAlive(prototype->gameObject())) return nullptr;
    const auto object = Engine::Templates::Instantiate(prototype->gameObject()->name(), transform());
    auto item = object ? object->GetComponent<VirtualizedScrollItem>() : nullptr;
    if (!item) {
        if (object) Engine::GameObject::DestroyImmediate(object);
        // The flag limits the log to one error per scroll, however often a copy fails.
        if (!reported) Engine::Debug::LogError("VirtualizedScrollLegacy: the template item cannot be copied");
        reported = true;
        return nullptr;
    }
    item->scroll = std::dynamic_pointer_cast<VirtualizedScrollLegacy>(shared_from_this());
    return item;
}

void VirtualizedScrollLegacy::UpdateItem(VirtualizedScrollItem& child, const std::any& item) {
    child.scroll = std::dynamic_pointer_cast<VirtualizedScrollLegacy>(shared_from_this());
    child.UpdateInfo(item);
}

} // namespace Korvane::UI
