#pragma once

namespace KMatchThree::Core {

/// Registers the field-by-field copies of a field design and its parts (slot records, layers, blocking types), which
/// every level run clones once: each copy gives what reading the design's text back gives, and declines what it
/// cannot copy so.
void RegisterDesignCopies();

} // namespace KMatchThree::Core
