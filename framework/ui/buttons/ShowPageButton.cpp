/*
 * Binds a button's click to page navigation: enabling the component installs an action that calls
 * Show, which picks the target by type at the moment of the click. Later changes to type or pageID
 * therefore take effect without binding again.
 */
#include "framework/ui/buttons/ShowPageButton.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"

namespace Korvane::UI {

void ShowPageButton::Show() {
    switch (type) {
    case Type::ByName:
        UIManager::ShowPage(pageID);
        break;
    case Type::Previous:
        Page::Back();
        break;
    case Type::Default:
        if (const auto page = Page::GetDefault()) page->Show(false);
        break;
    }
}

void ShowPageButton::SetFields(const Engine::FieldValues& fields) {
    Engine::Behaviour::SetFields(fields);
    // A template's "type" names the component's class, so templates give the kind as "showType".
    type = static_cast<Type>(fields.Int("showType", fields.Int("type", static_cast<int>(type))));
    pageID = fields.Text("pageID", pageID);
}

// SetAction clears the earlier listeners, so repeated enabling does not stack actions, but
// listeners added by others are lost too.
void ShowPageButton::OnEnable() {
    const auto button = GetComponent<Button>();
    if (!button) return;
    // The button keeps the action, so a weak pointer avoids extending this component's life; once
    // it is gone, a click does nothing.
    const std::weak_ptr<ShowPageButton> self = std::static_pointer_cast<ShowPageButton>(shared_from_this());
    button->SetAction([self] {
        if (const auto link = self.lock()) link->Show();
    });
}

void UIManager::ShowPage(const std::string& pageID) {
    if (const auto page = Page::Get(pageID)) page->Show(false);
}

void UIManager::ShowPreviousPage() { Page::Back(); }

} // namespace Korvane::UI
