#pragma once

#include "framework/ui/popups/PopupPage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class InputField;
}

namespace KMatchThree::Services {

/// Asks for the contest nickname the first time the player opens the contest.
class NicknamePopup : public Korvane::PopupPages::PopupPage {
public:
    /// The shortest nickname, in characters (code points).
    static constexpr std::size_t minimumLength = 3;

    /// The text input.
    std::shared_ptr<Engine::UI::InputField> input;
    /// Covers the done button while the nickname is too short.
    std::shared_ptr<Engine::GameObject> doneMask;

    NicknamePopup() { popupPageID = "NicknamePopup"; }
    /// The input changed: the done button is masked while the text is too short.
    void OnVaueChange(const std::string& text);
    /// Sends the nickname; a too-short one does nothing.
    void OnClickDone();
    /// The number of characters of a UTF-8 text.
    static std::size_t CodePoints(const std::string& text);

protected:
    void OnEnable() override;

private:
    void OnNickname(const std::string& text, bool succeeded);
    bool bound = false;
};

} // namespace KMatchThree::Services
