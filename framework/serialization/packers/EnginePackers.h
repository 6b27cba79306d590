#pragma once

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/serialization/packers/ValuePacker.h"

#include <optional>

namespace Korvane::Serialization {

/// 2D vectors as x, "x", y; read by splitting at the last "x".
class Vector2Packer final : public ValuePacker<Engine::Vector2> {
protected:
    void PackValue(const Engine::Vector2& value, Writer& writer) const override;
    Engine::Vector2 UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// 3D vectors as x, "x", y, "x", z; any other number of parts reads as the zero vector.
class Vector3Packer final : public ValuePacker<Engine::Vector3> {
protected:
    void PackValue(const Engine::Vector3& value, Writer& writer) const override;
    Engine::Vector3 UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Rotations as x, "x", y, "x", z, "x", w; any other number of parts reads as all four components 0.
class QuaternionPacker final : public ValuePacker<Engine::Quaternion> {
protected:
    void PackValue(const Engine::Quaternion& value, Writer& writer) const override;
    Engine::Quaternion UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Colours as red, green, blue and alpha joined by ".", each component times 255 rounded half to
/// even and not clamped; any other number of parts reads as the colour with all components 0.
class EngineColorPacker final : public ValuePacker<Engine::Color> {
public:
    /// The nearest integer to the component times 255, a half going to the even integer; an error
    /// for a component whose product is not a number or does not fit an integer.
    static int ToInt(float component);
    /// The integer divided by 255.
    static float ToFloat(int value);
    /// The colour as its text reads back: each component in whole steps of 1/255; none for a component the text
    /// cannot write.
    static std::optional<Engine::Color> Reread(const Engine::Color& color);

protected:
    void PackValue(const Engine::Color& value, Writer& writer) const override;
    Engine::Color UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Colour gradients as a block: "mode", then the alpha keys' times and alphas and the colour keys'
/// times and colours as parallel lists. Reading pairs the lists element by element and cuts the
/// longer list of a pair to the shorter.
class GradientPacker final : public ExternalValuePacker<Engine::Gradient> {
protected:
    void Serialize(const Engine::Gradient& value, Writer& writer) const override;
    void Deserialize(Engine::Gradient& value, const Reader& reader) const override;
};

} // namespace Korvane::Serialization
