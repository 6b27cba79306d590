#pragma once

#include "framework/serialization/text/ISerializable.h"

namespace KMatchThree::Core {

/// The push an explosion gives the chips around it: a radius in slots and a force.
class ExplosionParameters final : public Korvane::Serialization::ISerializable {
public:
    /// A record that pushes nothing.
    ExplosionParameters() = default;
    /// A record of that reach and strength.
    ExplosionParameters(float radius, float force) : radius(radius), force(force) {}

    /// In slots; 0 or less pushes nothing.
    float radius = 0;
    /// The strength of the push at the centre.
    float force = 0;
    /// Writes "radius", then "force".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads both; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new object what Deserialize gives it from the source's text, without the text.
    bool CopyFieldsFrom(const ExplosionParameters& from);
};

} // namespace KMatchThree::Core
