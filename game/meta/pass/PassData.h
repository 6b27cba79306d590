#pragma once

#include "framework/serialization/stores/GameData.h"

namespace Korvane::Store {

/// The save module of the season pass; its fields come with the season pass, until then it holds none and keeps its
/// place and key in the player save.
class PassData final : public Serialization::GameData::Module {
public:
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Store
