#pragma once

#include "engine/math/Color.h"
#include "engine/scene/ObjectReference.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"

#include <memory>

namespace Korvane {
class Button;
}

namespace Korvane::DebugTools {

class MessageUI;

/// The body of one panel entry: its title, the area that holds its message UI and its more button.
class DebugPanelEntryUI : public UI::VirtualizedScrollItemBody {
public:
    /// The message UI shown now, or none.
    std::shared_ptr<MessageUI> messageUI;

    /// Writes the entry's name into the title in the group's colour.
    void Setup(const DebugPanel::Entry& entry);
    /// Recolours the title.
    void SetColor(Engine::Color color);
    /// The title text (empty without a title label).
    std::string Title() const;
    /// The object whose area the message UI fills (the body itself without one).
    std::shared_ptr<Engine::GameObject> Content() const;
    /// The more button, or none.
    std::shared_ptr<Button> MoreButton() const;

    /// Reads "title", "content" and "moreButton" (paths) besides the body's size.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    Engine::ObjectReference title;
    Engine::ObjectReference content;
    Engine::ObjectReference moreButton;
};

} // namespace Korvane::DebugTools
