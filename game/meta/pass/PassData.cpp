#include "game/meta/pass/PassData.h"

namespace Korvane::Store {

void PassData::Serialize(Serialization::Writer&) const {}

void PassData::Deserialize(const Serialization::Reader&) {}

} // namespace Korvane::Store
