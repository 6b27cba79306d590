#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/Int2.h"

#include <vector>

namespace KMatchThree::Core {

/// What the slot registry asks of the body that draws the board under the pieces. The drawing lives
/// in the rendering library; the registry knows the body only through this.
class ISlotsBody {
public:
    virtual ~ISlotsBody() = default;
    /// Redraws the board background over these coordinates (kept for later while the body animates).
    virtual void Rebuild(const std::vector<Korvane::Utilities::int2>& points) = 0;
    /// A routine that brings the board background in.
    virtual Korvane::Enumerator Show() = 0;
    /// A routine that takes the board background out.
    virtual Korvane::Enumerator Hide() = 0;
};

} // namespace KMatchThree::Core
