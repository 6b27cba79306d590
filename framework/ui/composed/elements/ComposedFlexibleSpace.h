#pragma once

#include "framework/ui/composed/ComposedElement.h"

namespace Korvane::ComposedPages {

/// Empty room of a composed page that takes a share of the spare height by its weight.
class ComposedFlexibleSpace : public ComposedElement {
public:
    /// Finds its layout element.
    void OnSetup() override;
    /// The share of the spare height (the flexible height).
    void SetWeight(float weight);
};

} // namespace Korvane::ComposedPages
