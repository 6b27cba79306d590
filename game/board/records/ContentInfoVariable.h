#pragma once

#include "framework/serialization/text/ISerializable.h"

namespace KMatchThree::Core {

/// One typed parameter of a content record, written inline in the record's block after its "ID".
/// The constructor of every kind sets its defaults.
class ContentInfoVariable : public Korvane::Serialization::ISerializable {};

} // namespace KMatchThree::Core
