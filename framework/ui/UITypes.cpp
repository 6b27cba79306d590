/*
 * Makes the UI framework known to the type registry, the launch sequence and the core's refresh
 * link. RegisterUITypes enters classes into the shared registry under text names, some through the
 * helpers here and others through each area's own function, and launch steps are registered along
 * the way. It then installs Forward as the hook by which core objects reach the refresh notifier,
 * and ties a refresh pass to newly loaded languages. The order of the calls counts: launch steps
 * of equal order follow their registration, and base classes registered here come before the
 * classes that name them.
 */
#include "framework/ui/UITypes.h"

#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/contexts/ILiveContexted.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/App.h"
#include "framework/ui/RectTransformLerp.h"
#include "framework/ui/UIOrientation.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/UISafeArea.h"
#include "framework/ui/advertising/AdvertisingTypes.h"
#include "framework/ui/animation/AnimationTypes.h"
#include "framework/ui/audio/AudioTypes.h"
#include "framework/ui/colors/ColorTypes.h"
#include "framework/ui/composed/ComposedTypes.h"
#include "framework/ui/graphics/ObjectMask.h"
#include "framework/ui/graphics/UICircle.h"
#include "framework/ui/graphics/UIFocus.h"
#include "framework/ui/graphics/UIGradient.h"
#include "framework/ui/graphics/UIInstancer.h"
#include "framework/ui/graphics/UIMesh.h"
#include "framework/ui/graphics/UIParticleSystem.h"
#include "framework/ui/labels/LabelTypes.h"
#include "framework/ui/meshes/MeshAsset.h"
#include "framework/ui/meshes/effects/OutlineMeshEffect.h"
#include "framework/ui/meshes/effects/SetMeshAsset.h"
#include "framework/ui/pages/PageTypes.h"
#include "framework/ui/scroll/ScrollTypes.h"
#include "framework/ui/shapes/KLine2D.h"
#include "framework/ui/shapes/KLineUI.h"
#include "framework/ui/shapes/KSquircle2D.h"
#include "framework/ui/shapes/KSquircleUI.h"
#include "framework/ui/shapes/Mesh2D.h"
#include "framework/ui/shapes/MeshUI.h"
#include "framework/ui/shapes/Trail.h"
#include "framework/ui/vibration/VibrationTypes.h"

namespace Korvane {
namespace {

// Objects of the core that implement the refresh contract join and leave the notifier through the
// core's link; the others pass through untouched.
template <class T> void Forward(const std::shared_ptr<T>& object, UIRefreshLink::Request request) {
    // The cast goes from the core's static type to the refresh contract, so one template serves
    // entities, spaces and live-contexted components. A null result means the object does not
    // implement the contract and the request is dropped.
    const auto listener = KindPointerCast<UI::IUIRefresh>(object);
    if (!listener) return;
    switch (request) {
    case UIRefreshLink::Request::Join:
        UI::UIRefresh::Add(listener);
        break;
    case UIRefreshLink::Request::Leave:
        UI::UIRefresh::Remove(listener);
        break;
    // Redraws this one object at once. It bypasses the notifier, so neither the mute switch nor
    // the object's own visible() is consulted, unlike in a full pass.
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
    // The plus sign in the name marks a class nested in another, as MeshAsset+Border does below.
    registry.Register<Core::App::Data, Serialization::GameData::Module>("Korvane.Core.App+Data");
    registry.Register<Core::AppBehaviour, Engine::Behaviour>("Korvane.Core.AppBehaviour");
    using Utilities::OnLaunchAttribute;
    // StartLaunch hands back a routine, which is passed on to the launch sequence inside the
    // optional. EndLaunch below does its work within the call and returns an empty optional, as it
    // has no routine to continue.
    OnLaunchAttribute::Register(OnLaunchAttribute::lowest, "Korvane.Core.App", "StartLaunch",
                                [] { return std::optional<Enumerator>(Core::App::StartLaunch()); });
    // Registered at the opposite end of the order from StartLaunch, so the steps of the orders in
    // between run inside this pair.
    OnLaunchAttribute::Register(OnLaunchAttribute::highest, "Korvane.Core.App", "EndLaunch", [] {
        Core::App::EndLaunch();
        return std::optional<Enumerator>{};
    });
}

void RegisterScreenComponents(TypeRegistry& registry) {
    // The shared base goes in first, as the next two registrations name it as their parent.
    registry.Register<UI::UIOrientationBase, Behaviour>("Korvane.UI.UIOrientationBase");
    registry.Register<UI::UIOrientation, UI::UIOrientationBase>("Korvane.UI.UIOrientation");
    registry.Register<UI::UIOrientationRect, UI::UIOrientationBase>("Korvane.UI.UIOrientationRect");
    registry.Register<UI::UISafeArea, Engine::Behaviour>("Korvane.UI.UISafeArea");
    registry.Register<UI::RectTransformLerp, Engine::Behaviour>("Korvane.UI.RectTransformLerp");
}

// Mesh assets are read from text; shapes and mesh effects are components that templates name.
void RegisterShapeTypes(TypeRegistry& registry) {
    using namespace Shapes;
    // The asset and its border are plain serializable data, not behaviours, hence the different
    // parent from the components that follow.
    registry.Register<MeshAsset, Serialization::ISerializable>("Korvane.Shapes.MeshAsset");
    registry.Register<MeshAsset::Border, Serialization::ISerializable>("Korvane.Shapes.MeshAsset+Border");
    registry.Register<Shape2DBehaviour, Engine::Behaviour>("Korvane.Shapes.Shape2DBehaviour");
    registry.Register<KLine2D, Shape2DBehaviour>("Korvane.Shapes.KLine2D");
    registry.Register<KSquircle2D, Shape2DBehaviour>("Korvane.Shapes.KSquircle2D");
    registry.Register<Mesh2D, Shape2DBehaviour>("Korvane.Shapes.Mesh2D");
    registry.Register<Trail, Engine::Behaviour>("Korvane.Shapes.Trail");
    // Parent of the outline, shadow and extrude effects below, so it has to stay above them.
    registry.Register<MeshEffect, Engine::Behaviour>("Korvane.Shapes.MeshEffect");
    registry.Register<OutlineMeshEffect, MeshEffect>("Korvane.Shapes.OutlineMeshEffect");
    registry.Register<ShadowMeshEffect, MeshEffect>("Korvane.Shapes.ShadowMeshEffect");
    registry.Register<ExtrudeMeshEffect, MeshEffect>("Korvane.Shapes.ExtrudeMeshEffect");
    // A colour class registered among the shapes: SetMeshAsset on the next line names it as its
    // parent, and RegisterColorTypes runs only after this function.
    registry.Register<Colors::Repaint, Engine::Behaviour>("Korvane.Colors.Repaint");
    registry.Register<SetMeshAsset, Colors::Repaint>("Korvane.Shapes.SetMeshAsset");
    // Parent of the three UI shapes below and also of UIParticleSystem, which RegisterGraphicTypes
    // adds. That is one reason to keep the shapes ahead of the graphics in RegisterUITypes.
    registry.Register<ShapeUIBehaviour, Engine::UI::Graphic>("Korvane.Shapes.ShapeUIBehaviour");
    registry.Register<KLineUI, ShapeUIBehaviour>("Korvane.Shapes.KLineUI");
    registry.Register<KSquircleUI, ShapeUIBehaviour>("Korvane.Shapes.KSquircleUI");
    registry.Register<MeshUI, ShapeUIBehaviour>("Korvane.Shapes.MeshUI");
}

// The UI graphics and mesh modifiers, and the object mask.
void RegisterGraphicTypes(TypeRegistry& registry) {
    using Engine::Behaviour;
    // The registered name is independent of the C++ namespace: these first four have none, while
    // the later ones carry a full path. Content that names a class has to use the string exactly
    // as given here.
    registry.Register<UIFocus, Engine::UI::Graphic>("UIFocus");
    registry.Register<UICircle, Engine::UI::Graphic>("UICircle");
    registry.Register<UIMesh, Engine::UI::Graphic>("UIMesh");
    registry.Register<UIParticleSystem, Shapes::ShapeUIBehaviour>("UIParticleSystem");
    registry.Register<Sorvel::UI::UIInstancer, Engine::UI::Graphic>("Korvane.Sorvel.UI.UIInstancer");
    registry.Register<UI::UIGradient, Engine::UI::BaseMeshEffect>("Korvane.UI.UIGradient");
    // A separate class from UIGradient above, with its own name, so content naming either one gets
    // the matching class.
    registry.Register<Sorvel::UI::UIGradientLegacy, Engine::UI::BaseMeshEffect>("Korvane.Sorvel.UI.UIGradientLegacy");
    registry.Register<UI::UIOutline2, Engine::UI::Shadow>("Korvane.UI.UIOutline2");
    // Behaviour is Engine::Behaviour here, through the using declaration at the top of the
    // function.
    registry.Register<UI::ObjectMask, Behaviour>("Korvane.UI.ObjectMask");
}

} // namespace

void RegisterUITypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterApplicationRecord(registry);
    RegisterScreenComponents(registry);
    RegisterAnimationTypes();
    // The vibrator's launch step comes before the music's, which has the same order.
    RegisterVibrationTypes();
    // Has to stay below the vibration types; swapping the two calls would swap their launch steps
    // as well.
    RegisterAudioTypes();
    RegisterPageTypes();
    RegisterLabelTypes();
    RegisterShapeTypes(registry);
    RegisterGraphicTypes(registry);
    RegisterColorTypes();
    RegisterScrollTypes();
    RegisterComposedTypes();
    Advertising::RegisterAdvertisingTypes();
    // Only a class that implements the contract is ever forwarded: the core keeps this answer per class, so
    // the pieces of a board, which never refresh, skip the hook on every join and leave.
    UIRefreshLink::Install(Forward<GameEntity>, Forward<Spaces::Space>,
                           [](const GameEntity& entity) { return KindCast<const UI::IUIRefresh>(&entity) != nullptr; });
    // Components get the same forwarding as entities and spaces, but without a per-class test, so
    // Forward's own cast sorts out those that do not refresh.
    UIRefreshLink::InstallComponents(Forward<ContentManager::ILiveContexted>);
    // UIRefresh::OnLaunch starts the delayed-refresh routine itself, so this step returns no
    // routine for the launch to run.
    Utilities::OnLaunchAttribute::Register(-99, "Korvane.UI.UIRefresh", "OnLaunch", [] {
        UI::UIRefresh::OnLaunch();
        return std::optional<Enumerator>{};
    });
    // A newly learnt language makes every visible label read its text again (subscribed once, however
    // often the registration runs).
    static const auto refreshOnLanguage =
        Localizations::Localization::OnLanguageLoaded().Add([] { UI::UIRefresh::Invoke(); });
    // The token is never used to unsubscribe, so the subscription lasts as long as the process;
    // the cast only marks the variable as deliberately unused.
    static_cast<void>(refreshOnLanguage);
}

} // namespace Korvane
