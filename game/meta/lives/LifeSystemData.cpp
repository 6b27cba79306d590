#include "game/meta/lives/LifeSystemData.h"

namespace Korvane::Features {

void LifeSystemData::Serialize(Serialization::Writer&) const {}

void LifeSystemData::Deserialize(const Serialization::Reader&) {}

} // namespace Korvane::Features
