#pragma once

namespace KMatchThree::Core {

/// Registers the chip mixes and their recipe record.
void RegisterMixTypes();

} // namespace KMatchThree::Core
