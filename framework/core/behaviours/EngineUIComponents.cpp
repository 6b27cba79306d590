/*
 * Enters the UI toolkit's component classes in the registry it is given, each with its direct
 * registered base. Behaviour and Renderer are not entered here, so the caller registers them
 * first. Within the list a base stands above the classes that derive from it.
 */
#include "framework/core/behaviours/EngineUIComponents.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/core/types/TypeRegistry.h"

namespace Korvane {

void RegisterEngineUIComponents(TypeRegistry& registry) {
    using namespace Engine;
    using namespace Engine::UI;
    // The one class here entered as a renderer, so a search for renderers by type can include
    // canvases.
    registry.Register<Canvas, Renderer>("Engine.Canvas");
    // Behaviour is Engine::Behaviour, reached through the using directive. A Korvane::Behaviour
    // declared in this file would be chosen instead, so its header must stay out.
    registry.Register<CanvasGroup, Behaviour>("Engine.CanvasGroup");
    registry.Register<RectMask, Behaviour>("Engine.RectMask");
    registry.Register<Graphic, Behaviour>("Engine.UI.Graphic");
    registry.Register<Image, Graphic>("Engine.UI.Image");
    registry.Register<Label, Graphic>("Engine.UI.Label");
    registry.Register<BaseMeshEffect, Behaviour>("Engine.UI.BaseMeshEffect");
    registry.Register<Shadow, BaseMeshEffect>("Engine.UI.Shadow");
    // Outline derives from Shadow, so it also counts as a Shadow and as a BaseMeshEffect.
    registry.Register<Outline, Shadow>("Engine.UI.Outline");
    registry.Register<LayoutElement, Behaviour>("Engine.UI.LayoutElement");
    registry.Register<LayoutGroup, Behaviour>("Engine.UI.LayoutGroup");
    registry.Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>("Engine.UI.HorizontalOrVerticalLayoutGroup");
    registry.Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("Engine.UI.HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("Engine.UI.VerticalLayoutGroup");
    // The grid hangs directly under LayoutGroup, so it is not a HorizontalOrVerticalLayoutGroup.
    registry.Register<GridLayoutGroup, LayoutGroup>("Engine.UI.GridLayoutGroup");
    registry.Register<ContentSizeFitter, Behaviour>("Engine.UI.ContentSizeFitter");
    registry.Register<EventSystem, Behaviour>("Engine.UI.EventSystem");
    registry.Register<Selectable, Behaviour>("Engine.UI.Selectable");
    registry.Register<Toggle, Selectable>("Engine.UI.Toggle");
    // Unlike Toggle, the group is no Selectable; the same goes for ScrollRect below.
    registry.Register<ToggleGroup, Behaviour>("Engine.UI.ToggleGroup");
    registry.Register<Slider, Selectable>("Engine.UI.Slider");
    registry.Register<InputField, Selectable>("Engine.UI.InputField");
    registry.Register<Dropdown, Selectable>("Engine.UI.Dropdown");
    registry.Register<ScrollRect, Behaviour>("Engine.UI.ScrollRect");
}

} // namespace Korvane
