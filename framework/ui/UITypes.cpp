#include "framework/ui/UITypes.h"

#include "framework/core/GameEntity.h"
#include "framework/core/ILiveContexted.h"
#include "framework/core/OnLaunchAttribute.h"
#include "framework/core/UIRefreshLink.h"
#include "framework/serialization/Localization.h"
#include "framework/ui/UIRefresh.h"

namespace Korvane {
namespace {

// Objects of the core that implement the refresh contract join and leave the notifier through the
// core's link; the others pass through untouched.
template <class T> void Forward(const std::shared_ptr<T>& object, UIRefreshLink::Request request) {
    const auto listener = std::dynamic_pointer_cast<UI::IUIRefresh>(object);
    if (!listener) return;
    switch (request) {
    case UIRefreshLink::Request::Join:
        UI::UIRefresh::Add(listener);
        break;
    case UIRefreshLink::Request::Leave:
        UI::UIRefresh::Remove(listener);
        break;
    case UIRefreshLink::Request::Refresh:
        listener->Refresh();
        break;
    }
}

} // namespace

void RegisterUITypes() {
    UIRefreshLink::Install(Forward<GameEntity>, {});
    UIRefreshLink::InstallComponents(Forward<ContentManager::ILiveContexted>);
    Utilities::OnLaunchAttribute::Register(-99, "Korvane.UI.UIRefresh", "OnLaunch", [] {
        UI::UIRefresh::OnLaunch();
        return std::optional<Enumerator>{};
    });
    // A newly learnt language makes every visible label read its text again (subscribed once, however
    // often the registration runs).
    static const auto refreshOnLanguage =
        Localizations::Localization::OnLanguageLoaded().Add([] { UI::UIRefresh::Invoke(); });
    static_cast<void>(refreshOnLanguage);
}

} // namespace Korvane
