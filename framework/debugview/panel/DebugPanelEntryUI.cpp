/*
 * Fills one entry of the debug panel: a coloured title, a content object and an optional button.
 * SetFields stores paths, and the other methods resolve them at each call, so a missing target
 * leads to a skipped write, an empty title, a null button or the entry's own object as content.
 */
#include "framework/debugview/panel/DebugPanelEntryUI.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"

namespace Korvane::DebugTools {
namespace {

std::shared_ptr<Engine::GameObject> Target(const Engine::Component& owner, const Engine::ObjectReference& reference) {
    const auto object = owner.gameObject();
    return object ? reference.Resolve(*object) : nullptr;
}

std::shared_ptr<Engine::UI::Label> TitleLabel(const Engine::Component& owner, const Engine::ObjectReference& title) {
    const auto object = Target(owner, title);
    return object ? object->GetComponent<Engine::UI::Label>() : nullptr;
}

} // namespace

void DebugPanelEntryUI::SetFields(const Engine::FieldValues& fields) {
    UI::VirtualizedScrollItemBody::SetFields(fields);
    title.SetPath(fields.Text("title"));
    // Without a "content" field the path is ".", while the other two paths have no such default
    // here.
    content.SetPath(fields.Text("content", "."));
    moreButton.SetPath(fields.Text("moreButton"));
}

// Sets both text and colour, so a colour given through SetColor lasts only until the next Setup.
void DebugPanelEntryUI::Setup(const DebugPanel::Entry& entry) {
    if (const auto label = TitleLabel(*this, title)) {
        label->SetText(entry.name);
        label->SetColor(DebugPanel::GroupToColor(entry.group));
    }
}

void DebugPanelEntryUI::SetColor(Engine::Color color) {
    if (const auto label = TitleLabel(*this, title)) label->SetColor(color);
}

std::string DebugPanelEntryUI::Title() const {
    const auto label = TitleLabel(*this, title);
    return label ? label->text() : std::string();
}

std::shared_ptr<Engine::GameObject> DebugPanelEntryUI::Content() const {
    auto object = Target(*this, content);
    // Falls back to the entry's own object when the path resolves to nothing.
    return object ? object : gameObject();
}

std::shared_ptr<Button> DebugPanelEntryUI::MoreButton() const {
    const auto object = Target(*this, moreButton);
    return object ? object->GetComponent<Button>() : nullptr;
}

} // namespace Korvane::DebugTools
