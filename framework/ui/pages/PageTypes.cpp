/*
 * Enters the page types in the type registry under fixed names and adds the launch step that
 * starts the page manager. The names matter because the catalogue creates extensions by class
 * name, so a new extension has to be registered under its name before a stored page can use it.
 */
#include "framework/ui/pages/PageTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/advertising/InterstitialAdsPageExtension.h"
#include "framework/ui/audio/MusicPageExtension.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/buttons/ShowPageButton.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/pages/UIPanel.h"
#include "framework/ui/popups/PopupPage.h"
#include "framework/ui/spaces/SpaceLink.h"
#include "framework/ui/spaces/SpacePausePageExtension.h"

namespace Korvane {

void RegisterPageTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    using namespace UI;
    // Other registration code may already have entered this interface, so it is added only when
    // absent; it comes before Page, which names it as a base.
    if (!registry.Find<Serialization::IStorageElementExtraData>())
        registry.Register<Serialization::IStorageElementExtraData>("Korvane.Serialization.IStorageElementExtraData");
    registry.Register<Page, Serialization::ISerializableID, Serialization::IStorageElementExtraData>("Korvane.UI.Page");
    // The plus sign joins a nested class to its outer one, as in .NET type names.
    registry.Register<Page::PanelInfo, Serialization::ISerializable>("Korvane.UI.Page+PanelInfo");
    registry.Register<Serialization::Storage<Page>, Serialization::Storage<>>(
        "Korvane.Serialization.Storage<Korvane.UI.Page>");
    registry.Register<PageExtension, Serialization::ISerializable>("Korvane.UI.PageExtension");
    registry.Register<PageTag, PageExtension>("Korvane.UI.PageTag");
    registry.Register<Sounds::MusicPageExtension, PageExtension>("Korvane.Sounds.MusicPageExtension");
    registry.Register<Spaces::SpacePausePageExtension, PageExtension>("Korvane.Spaces.SpacePausePageExtension");
    registry.Register<Advertising::InterstitialAdsPageExtension, PageExtension>(
        "Korvane.Advertising.InterstitialAdsPageExtension");
    registry.Register<UIPanel, Behaviour>("Korvane.UIPanel");
    registry.Register<Spaces::SpaceLink, Behaviour>("Korvane.Spaces.SpaceLink");
    registry.Register<PopupPages::PopupPage, Behaviour>("Korvane.PopupPages.PopupPage");
    registry.Register<Button, UIBehaviour>("Korvane.Button");
    registry.Register<ShowPageButton, Engine::Behaviour>("Korvane.UI.ShowPageButton");
    registry.Register<UIManager, Engine::Behaviour>("Korvane.UI.UIManager");
    // Page::OnLaunch does its work at once and has no routine to hand back, so the step returns an
    // empty optional.
    Utilities::OnLaunchAttribute::Register(-99, "Korvane.UI.Page", "OnLaunch", [] {
        Page::OnLaunch();
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane
