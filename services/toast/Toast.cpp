/*
 * Passes toast texts through one process-wide state that holds the presenter and the history.
 */
#include "services/toast/Toast.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/localization/Localization.h"

namespace KMatchThree::Services {
namespace {

struct ToastState {
    Toast::Presenter presenter;
    std::vector<std::string> shown;
};

ToastState& State() {
    static ToastState state;
    return state;
}

} // namespace

void Toast::ShowKey(const std::string& key) { Show(Korvane::Localizations::Localization::localized(key)); }

void Toast::Show(const std::string& text) {
    // Recorded and logged before presenting, so the text is kept even without a presenter, and a
    // presenter that reads Shown finds its own text last.
    State().shown.push_back(text);
    Engine::Debug::Log("Toast: " + text);
    if (State().presenter) State().presenter(text);
}

void Toast::SetPresenter(Presenter presenter) { State().presenter = std::move(presenter); }

const std::vector<std::string>& Toast::Shown() { return State().shown; }

void Toast::Reset() { State() = ToastState{}; }

} // namespace KMatchThree::Services
