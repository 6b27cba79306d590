/*
 * Takes up spare page height through its layout element; without one, SetWeight has no effect.
 */
#include "framework/ui/composed/elements/ComposedFlexibleSpace.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Korvane::ComposedPages {

void ComposedFlexibleSpace::OnSetup() {
    ComposedElement::OnSetup();
    layout();
}

void ComposedFlexibleSpace::SetWeight(float weight) {
    if (const auto element = layout()) element->SetFlexibleHeight(weight);
}

} // namespace Korvane::ComposedPages
