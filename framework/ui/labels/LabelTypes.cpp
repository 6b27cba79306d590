#include "framework/ui/labels/LabelTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/ui/labels/ReferenceValues.h"

namespace Korvane {

void RegisterLabelTypes() {
    Utilities::OnLaunchAttribute::Register(-1000, "Korvane.UI.ReferenceValues", "Initialize", [] {
        UI::ReferenceValues::Initialize();
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane
