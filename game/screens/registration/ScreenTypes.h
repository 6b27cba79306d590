#pragma once

namespace KMatchThree {

/// Registers the screens' classes that templates name, and the clip events they take.
void RegisterScreenTypes();

} // namespace KMatchThree
