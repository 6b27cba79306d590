/*
 * Runs one button of the group bar by finding its image, button and label through paths whenever
 * they are needed. A click passes from the wired button through OnClick to whatever callable the
 * owner stored in action. The image's alpha doubles as the listed marker, so colour changes have
 * to leave it alone.
 */
#include "framework/debugview/panel/DebugPanelGroupUI.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"

namespace Korvane::DebugTools {
namespace {

// Yields null when the owner has no object, the path finds nothing or the target lacks the
// component, so callers test the result and skip their work.
template <class C>
std::shared_ptr<C> Resolve(const Engine::Component& owner, const Engine::ObjectReference& reference) {
    const auto object = owner.gameObject();
    const auto target = object ? reference.Resolve(*object) : nullptr;
    return target ? target->GetComponent<C>() : nullptr;
}

} // namespace

void DebugPanelGroupUI::SetFields(const Engine::FieldValues& fields) {
    Engine::Behaviour::SetFields(fields);
    background.SetPath(fields.Text("background", "."));
    button.SetPath(fields.Text("button", "."));
    title.SetPath(fields.Text("title"));
}

void DebugPanelGroupUI::Initialize() {
    // Awake and several methods call this, so the flag keeps the click from being wired again.
    if (isInitialized) return;
    isInitialized = true;
    // The button stores this closure; a strong pointer in it would keep the group alive through
    // its own button.
    const std::weak_ptr<DebugPanelGroupUI> self = std::static_pointer_cast<DebugPanelGroupUI>(shared_from_this());
    if (const auto pressable = Resolve<Button>(*this, button))
        pressable->SetAction([self] {
            if (const auto group = self.lock()) group->OnClick();
        });
}

void DebugPanelGroupUI::OnClick() {
    Initialize();
    if (action) action();
}

void DebugPanelGroupUI::SetAlpha(float alpha) {
    Initialize();
    if (const auto image = Resolve<Engine::UI::Image>(*this, background)) {
        Engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

float DebugPanelGroupUI::Alpha() const {
    const auto image = Resolve<Engine::UI::Image>(*this, background);
    return image ? image->color().a : 1.0f;
}

void DebugPanelGroupUI::SetTitle(const std::string& text) {
    Initialize();
    if (const auto label = Resolve<Engine::UI::Label>(*this, title)) label->SetText(text);
}

void DebugPanelGroupUI::SetColor(Engine::Color color) {
    Initialize();
    if (const auto image = Resolve<Engine::UI::Image>(*this, background)) {
        // Alpha carries the listed state: a background at 0.5 stays at 0.5 whatever alpha the new
        // colour brings.
        color.a = image->color().a;
        image->SetColor(color);
    }
}

} // namespace Korvane::DebugTools
