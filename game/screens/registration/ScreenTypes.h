#pragma once

namespace KMatchThree {

/// Registers the screens' behaviours that templates name.
void RegisterScreenTypes();

} // namespace KMatchThree
