#pragma once

namespace KMatchThree {

/// Registers the screens' popups and view components with the type registry, so templates can name them.
void RegisterScreenTypes();

} // namespace KMatchThree
