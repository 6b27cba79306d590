#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace Korvane::UI {

/// Turns the button on its object into a page switch: a named page, the previous page or the default one.
class ShowPageButton : public Engine::Behaviour {
public:
    /// What the button shows.
    enum class Type : std::int32_t { ByName = 0, Previous = 1, Default = 2 };

    ShowPageButton() : Engine::Behaviour(false) {}

    Type type = Type::ByName;
    /// The page shown by ByName.
    std::string pageID;

    /// Shows the page; a page that does not exist is not shown.
    void Show();
    /// Reads "type" (or "showType", as templates write it) and "pageID".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Makes Show the only action of the button on the same object.
    void OnEnable() override;
};

/// Two page operations for buttons and event bindings set up in templates.
class UIManager : public Engine::Behaviour {
public:
    UIManager() : Engine::Behaviour(false) {}
    /// Shows the page with animation; nothing when it does not exist.
    static void ShowPage(const std::string& pageID);
    /// Steps the page history back.
    static void ShowPreviousPage();
};

} // namespace Korvane::UI
