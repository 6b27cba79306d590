#pragma once

#include "framework/serialization/stores/GameData.h"

namespace Korvane::Features {

/// The save module of the lives; its fields come with the lives system, until then it holds none and keeps its place
/// and key in the player save.
class LifeSystemData final : public Serialization::GameData::Module {
public:
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Features
