#pragma once

namespace KMatchThree {

/// Registers the shop screens' behaviours with the type registry, so templates can name them.
void RegisterShopTypes();

} // namespace KMatchThree
