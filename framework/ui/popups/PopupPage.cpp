/*
 * Keeps a registry of popups by ID and runs their opening and closing as routines. Show and Close
 * start Showing and Closing, which do nothing if the popup is already in the wanted state, add or
 * remove it as a refresh listener, and hand over to Animation. That switches the popup's own
 * UIPanel if it has one, else just its object. OnInitialize must run first, since it registers the
 * popup and finds the panel.
 */
#include "framework/ui/popups/PopupPage.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/UIPanel.h"

#include <algorithm>

namespace Korvane::PopupPages {
namespace {

// In registration order; a later popup of an ID takes the place of the earlier one.
std::vector<std::pair<std::string, std::shared_ptr<PopupPage>>>& Registry() {
    static std::vector<std::pair<std::string, std::shared_ptr<PopupPage>>> all;
    return all;
}

} // namespace

std::shared_ptr<PopupPage> PopupPage::ByID(std::string_view id) {
    for (const auto& [key, popup] : Registry())
        if (key == id) return popup;
    return nullptr;
}

std::shared_ptr<PopupPage> PopupPage::Any() { return Registry().empty() ? nullptr : Registry().front().second; }

void PopupPage::ResetRegistry() { Registry().clear(); }

bool PopupPage::IsShown() const {
    const auto object = gameObject();
    return object && object->activeSelf();
}

void PopupPage::Show() { Coroutines::GlobalCoroutine::Run(Showing()); }

void PopupPage::Close(bool immediate) { Coroutines::GlobalCoroutine::Run(Closing(immediate)); }

Enumerator PopupPage::Showing() {
    if (IsShown()) co_return;
    // Only popups whose class also implements IUIRefresh listen, from the start of opening to the
    // start of closing.
    if (const auto listener = std::dynamic_pointer_cast<UI::IUIRefresh>(shared_from_this()))
        UI::UIRefresh::Add(listener);
    Enumerator animation = Animation(true, false);
    co_yield animation;
}

Enumerator PopupPage::Closing(bool immediate) {
    if (!IsShown()) co_return;
    if (const auto listener = std::dynamic_pointer_cast<UI::IUIRefresh>(shared_from_this()))
        UI::UIRefresh::Remove(listener);
    Enumerator animation = Animation(false, immediate);
    co_yield animation;
}

Enumerator PopupPage::Animation(bool targetVisibility, bool immediate) {
    if (!ownPanel) {
        if (const auto object = gameObject()) object->SetActive(targetVisibility);
        co_return;
    }
    const auto target = ownPanel;
    // A close asked for while the opening clip runs waits here until it ends, even when immediate
    // is true.
    if (target->isPlaying()) {
        Enumerator before = target->WaitPlaying();
        co_yield before;
    }
    target->SetVisible(targetVisibility, immediate);
    // An animated SetVisible already holds its token here, so this waits for the clip; after an
    // immediate change the wait ends at its first step.
    Enumerator after = target->WaitPlaying();
    co_yield after;
}

void PopupPage::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    popupPageID = fields.Text("popupPageID", popupPageID);
}

void PopupPage::OnInitialize() {
    Behaviour::OnInitialize();
    if (!popupPageID.empty()) {
        auto self = std::static_pointer_cast<PopupPage>(shared_from_this());
        auto& all = Registry();
        const auto found =
            std::find_if(all.begin(), all.end(), [this](const auto& entry) { return entry.first == popupPageID; });
        // Replaced in place, so the order of IDs, and with it the ID whose popup Any returns,
        // stays the same.
        if (found != all.end())
            found->second = std::move(self);
        else
            all.emplace_back(popupPageID, std::move(self));
    }
    ownPanel = GetComponent<UIPanel>();
}

} // namespace Korvane::PopupPages
