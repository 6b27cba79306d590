/*
 * Enters the composed hosts, elements and pages into the type registry under fixed string names,
 * each but the page root with its base type, and queues a launch step that fills the pool.
 * RegisterComposedTypes does all the registering; when the launch step runs, PrepareElements takes
 * its templates from the asset manager. The entries matter again when a page is built, because
 * Page::ClassName reads the registered name of a class to pick the template of an element.
 */
#include "framework/ui/composed/ComposedTypes.h"

#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/composed/ComposedArea.h"
#include "framework/ui/composed/ComposedPage.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedContainer.h"
#include "framework/ui/composed/elements/ComposedFlexibleSpace.h"
#include "framework/ui/composed/elements/ComposedImage.h"
#include "framework/ui/composed/elements/ComposedInputField.h"
#include "framework/ui/composed/elements/ComposedOther.h"
#include "framework/ui/composed/elements/ComposedSlider.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/composed/elements/ComposedToggle.h"
#include "framework/ui/composed/elements/ComposedValueSelector.h"
#include "framework/ui/composed/pages/AcceptPage.h"
#include "framework/ui/composed/pages/ErrorPage.h"
#include "framework/ui/composed/pages/FastPage.h"
#include "framework/ui/composed/pages/InfoPage.h"
#include "framework/ui/composed/pages/RenamePage.h"
#include "framework/ui/composed/pages/WaitingPage.h"

namespace Korvane {
namespace {

// Bases are listed before the classes that name them: ComposedElement first, then
// ComposedElementTitled ahead of the slider, toggle, value selector and input field. A new element
// class needs a line here, or Page::ClassName returns an empty name for it.
void RegisterElements(TypeRegistry& registry) {
    using namespace ComposedPages;
    registry.Register<ComposedElement, ContentManager::ContextedBehaviour>("Korvane.ComposedPages.ComposedElement");
    registry.Register<ComposedElementTitled, ComposedElement>("Korvane.ComposedPages.ComposedElementTitled");
    registry.Register<ComposedText, ComposedElement>("Korvane.ComposedPages.ComposedText");
    registry.Register<ComposedButton, ComposedElement>("Korvane.ComposedPages.ComposedButton");
    registry.Register<ComposedImage, ComposedElement>("Korvane.ComposedPages.ComposedImage");
    registry.Register<ComposedSlider, ComposedElementTitled>("Korvane.ComposedPages.ComposedSlider");
    registry.Register<ComposedTitle, ComposedElement>("Korvane.ComposedPages.ComposedTitle");
    registry.Register<ComposedToggle, ComposedElementTitled>("Korvane.ComposedPages.ComposedToggle");
    registry.Register<ComposedValueSelector, ComposedElementTitled>("Korvane.ComposedPages.ComposedValueSelector");
    registry.Register<ComposedContainer, ComposedElement>("Korvane.ComposedPages.ComposedContainer");
    registry.Register<ComposedInputField, ComposedElementTitled>("Korvane.ComposedPages.ComposedInputField");
    registry.Register<ComposedFlexibleSpace, ComposedElement>("Korvane.ComposedPages.ComposedFlexibleSpace");
    registry.Register<ComposedOther, ComposedElement>("Korvane.ComposedPages.ComposedOther");
}

// Pages are made in code; the inline area creates its page by class name.
void RegisterPages(TypeRegistry& registry) {
    using namespace ComposedPages;
    // Page cannot be instantiated, since Building is pure virtual; its entry serves as the base
    // that the six page classes below refer to.
    registry.Register<Page>("Korvane.ComposedPages.Page");
    registry.Register<AcceptPage, Page>("Korvane.ComposedPages.AcceptPage");
    registry.Register<ErrorPage, Page>("Korvane.ComposedPages.ErrorPage");
    registry.Register<FastPage, Page>("Korvane.ComposedPages.FastPage");
    registry.Register<InfoPage, Page>("Korvane.ComposedPages.InfoPage");
    registry.Register<RenamePage, Page>("Korvane.ComposedPages.RenamePage");
    registry.Register<WaitingPage, Page>("Korvane.ComposedPages.WaitingPage");
}

} // namespace

// Has to run before a page adds elements. With ComposedButton registered,
// AddElementWithSuffix("Small") asks for the template "ComposedButtonSmall"; unregistered, it
// would ask for just "Small".
void RegisterComposedTypes() {
    using namespace ComposedPages;
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<ComposedPage, Behaviour>("Korvane.ComposedPages.ComposedPage");
    registry.Register<ComposedArea, Behaviour>("Korvane.ComposedPages.ComposedArea");
    RegisterElements(registry);
    RegisterPages(registry);
    // The type string equals the one RegisterElements uses for ComposedElement, so a rename has to
    // change both. The lambda captures nothing and so does not depend on locals of this function.
    Utilities::OnLaunchAttribute::Register(100, "Korvane.ComposedPages.ComposedElement", "PrepareElements", [] {
        PrepareElements();
        // PrepareElements has finished its loop by this point, so the step returns an empty
        // optional instead of a routine to continue.
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane

namespace Korvane::ComposedPages {

void PrepareElements() {
    // The count is per template, not per class: three button templates give six button instances.
    // An empty list prepares nothing.
    for (const auto& element : ContentManager::AssetManager::GetPrefabList<ComposedElement>())
        Reserve::Prepare(element, 2);
}

} // namespace Korvane::ComposedPages
