#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/composed/Page.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::ComposedPages {
class ComposedText;
}

namespace Korvane::Features {

/// The warning that leaving a level loses the life at stake: resume, or leave and lose it.
class LoseLifePopup final : public ComposedPages::Page {
public:
    /// The broken heart shown above the message.
    static constexpr const char* heartSprite = "ui/heart_broken";
    /// Run when the player leaves anyway; none does nothing.
    std::function<void()> accept;

    /// The localization keys of the popup.
    static std::vector<std::string> GetKeys();
    /// The level's lose-life check: with a life at stake the warning shows on the host "Popup" and the
    /// player may leave once the life was lost; otherwise the player leaves at once.
    static Enumerator Warning(std::function<void(bool)> callback);
    /// Makes Warning the level space's lose-life check, leaving its other hooks alone.
    static void InstallWarning();

protected:
    void Building() override;
};

/// The notice that no life is left, with the time until the next one.
class NoLifePopup final : public ComposedPages::Page {
public:
    /// The localization keys of the popup.
    static std::vector<std::string> GetKeys();
    /// Shows a new notice on the composed-page host "Popup"; none when there is no such host (logged).
    static std::shared_ptr<NoLifePopup> ShowOnHost();
    /// The timer's text for a time left: fixed-width digits at twice the size.
    static std::string TimerText(const std::string& time);

protected:
    void Building() override;

private:
    Enumerator Tick(std::shared_ptr<ComposedPages::ComposedText> timer);
};

} // namespace Korvane::Features
