#pragma once

#include "framework/ui/composed/ComposedElement.h"

namespace Korvane::ComposedPages {

/// An element with no behaviour of its own, for templates with custom content.
class ComposedOther : public ComposedElement {};

} // namespace Korvane::ComposedPages
