#pragma once

namespace KMatchThree::Core {

/// Registers the field-by-field copies of the content records and of their plain variables, which every generated
/// piece clones: each copy gives what reading the record's text back gives, and declines what it cannot copy so.
void RegisterRecordCopies();

} // namespace KMatchThree::Core
