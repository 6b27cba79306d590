#include "framework/ui/UITypes.h"

#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/contexts/ILiveContexted.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/App.h"
#include "framework/ui/RectTransformLerp.h"
#include "framework/ui/UIOrientation.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/UISafeArea.h"
#include "framework/ui/animation/AnimationTypes.h"
#include "framework/ui/audio/ContentSound.h"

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

namespace {

// The application record's launch: its first step follows the storage's own lowest steps, which the
// serialization library registered before this one.
void RegisterApplicationRecord(TypeRegistry& registry) {
    registry.Register<Core::App::Data, Serialization::GameData::Module>("Korvane.Core.App+Data");
    registry.Register<Core::AppBehaviour, Engine::Behaviour>("Korvane.Core.AppBehaviour");
    using Utilities::OnLaunchAttribute;
    OnLaunchAttribute::Register(OnLaunchAttribute::lowest, "Korvane.Core.App", "StartLaunch",
                                [] { return std::optional<Enumerator>(Core::App::StartLaunch()); });
    OnLaunchAttribute::Register(OnLaunchAttribute::highest, "Korvane.Core.App", "EndLaunch", [] {
        Core::App::EndLaunch();
        return std::optional<Enumerator>{};
    });
}

void RegisterScreenComponents(TypeRegistry& registry) {
    registry.Register<UI::UIOrientationBase, Behaviour>("Korvane.UI.UIOrientationBase");
    registry.Register<UI::UIOrientation, UI::UIOrientationBase>("Korvane.UI.UIOrientation");
    registry.Register<UI::UIOrientationRect, UI::UIOrientationBase>("Korvane.UI.UIOrientationRect");
    registry.Register<UI::UISafeArea, Engine::Behaviour>("Korvane.UI.UISafeArea");
    registry.Register<UI::RectTransformLerp, Engine::Behaviour>("Korvane.UI.RectTransformLerp");
    registry.Register<ContentSound, BaseBehaviour>("Korvane.ContentSound");
}

} // namespace

void RegisterUITypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterApplicationRecord(registry);
    RegisterScreenComponents(registry);
    RegisterAnimationTypes();
    UIRefreshLink::Install(Forward<GameEntity>, Forward<Spaces::Space>);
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
