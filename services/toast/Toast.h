#pragma once

#include <functional>
#include <string>
#include <vector>

namespace KMatchThree::Services {

/// The smallest warning toast: a short text for the player, handed to whatever presents toasts (logged
/// until one is installed) and remembered for tests.
class Toast {
public:
    /// Presents one text.
    using Presenter = std::function<void(const std::string& text)>;
    /// Shows the localized text of a key.
    static void ShowKey(const std::string& key);
    /// Shows a text as it stands.
    static void Show(const std::string& text);
    /// Installs the presenter; empty leaves toasts to the log.
    static void SetPresenter(Presenter presenter);
    /// Every text shown since the last Reset, in order.
    static const std::vector<std::string>& Shown();
    /// Forgets the texts shown and the presenter.
    static void Reset();
};

} // namespace KMatchThree::Services
