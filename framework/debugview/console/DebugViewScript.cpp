/*
 * Plays a list of lines as a timed session against the debug panel and the console. Play walks the
 * lines and yields small helper routines that inject clicks and keys, each waited for before the
 * next starts. The frames between injected events matter, since the panel and console react in
 * their own updates.
 */
#include "framework/debugview/console/DebugViewScript.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/events/RectTransformUtility.h"
#include "framework/core/routines/Waits.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "framework/debugview/console/KConsole.h"
#include "framework/debugview/panel/DebugPanelUI.h"

namespace Korvane::Console {
namespace {

Enumerator Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_yield nullptr;
}

// Clicks the centre of the object's rectangle. A missing object, a transform that is not a
// RectTransform or a point that cannot be projected ends the routine without a click. The button
// stays down for two yields before its release, and twenty more frames let the interface react.
Enumerator ClickAt(std::shared_ptr<Engine::GameObject> object) {
    const auto rect = object ? std::dynamic_pointer_cast<Engine::RectTransform>(object->transform()) : nullptr;
    if (!rect) co_return;
    const auto centre = Engine::UI::RectTransformUtility::LocalPointToScreenPoint(*rect, rect->rect().center());
    if (!centre) co_return;
    Engine::Input::InjectMouseMove(*centre);
    Engine::Input::InjectMouseButton(0, true);
    co_yield nullptr;
    co_yield nullptr;
    Engine::Input::InjectMouseButton(0, false);
    Enumerator settle = Frames(20);
    co_yield settle;
}

std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::Component>& root, const char* path) {
    const auto found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

Enumerator Key(Engine::KeyCode key) {
    Engine::Input::InjectKey(key, true);
    co_yield nullptr;
    co_yield nullptr;
    Engine::Input::InjectKey(key, false);
    co_yield nullptr;
}

} // namespace

// The lines are taken by value, so the reference in the loop stays valid across the yields.
Enumerator DebugViewScript::Play(std::vector<std::string> lines) {
    for (const std::string& line : lines) {
        if (line == "panel") {
            Enumerator press = Key(Engine::KeyCode::F12);
            co_yield press;
            Enumerator settle = Frames(30);
            co_yield settle;
            // The panel is looked up only after the key press and the thirty frames, so the lookup
            // sees whatever the press opened.
            Enumerator click = ClickAt(Find(DebugTools::DebugPanelUI::Instance(), "Window/Controls/ShowAll"));
            co_yield click;
        } else if (line == "console") {
            const auto entry = DebugTools::DebugPanel::Find("KConsole", "System");
            const auto* action =
                entry ? dynamic_cast<const DebugTools::DebugPanel::ActionMessage*>(entry->message.get()) : nullptr;
            // Calls the entry's action directly, without a click; a missing entry or one of
            // another message type is skipped.
            if (action && action->Value) action->Value();
            Enumerator settle = Frames(5);
            co_yield settle;
        } else {
            // The click must come first: the console accepts Return only if its field was focused
            // at its previous update.
            Enumerator click = ClickAt(Find(KConsole::Instance(), "Panel/Input"));
            co_yield click;
            Engine::Input::InjectText(line);
            co_yield nullptr;
            Enumerator send = Key(Engine::KeyCode::Return);
            co_yield send;
        }
        Enumerator pause = Coroutines::Wait(1.0f);
        co_yield pause;
    }
}

} // namespace Korvane::Console
