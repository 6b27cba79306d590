/*
 * Enters the label classes in the type registry, each with its base class, and schedules the
 * reference values' initialisation as a launch step.
 */
#include "framework/ui/labels/LabelTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/labels/ReferenceValues.h"

namespace Korvane {

void RegisterLabelTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<LabelTextProviderBehaviour, Behaviour>("Korvane.LabelTextProviderBehaviour");
    registry.Register<UI::LabelFormat, LabelTextProviderBehaviour>("Korvane.UI.LabelFormat");
    // The step finishes within the call, so it returns no Enumerator.
    Utilities::OnLaunchAttribute::Register(-1000, "Korvane.UI.ReferenceValues", "Initialize", [] {
        UI::ReferenceValues::Initialize();
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane
