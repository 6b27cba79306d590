#pragma once

#include "engine/math/Color.h"
#include "framework/ui/colors/Repaint.h"

#include <cstdint>
#include <string_view>

namespace Korvane::Colors {

/// A repaint component that takes colours.
class IRepaintSetColor {
public:
    virtual ~IRepaintSetColor() = default;
    /// Repaints the object with the colour.
    virtual void SetColor(Engine::Color colour) = 0;
};

/// A repaint component that writes an incoming colour into one engine part of its object, changed
/// against the object's original colour by its type: channels replaced, hue, saturation or
/// brightness replaced, or the two blended.
class RepaintColor : public Repaint, public IRepaintSetColor {
public:
    /// How an incoming colour changes the original.
    enum class Type : std::uint32_t {
        None = 0,
        Alpha = 1,
        Red = 2,
        Green = 4,
        Blue = 8,
        Hue = 16,
        Saturate = 32,
        Brightness = 64,
        Overlay = 128,
        OverlayInverse = 256,
        OverlayNatural = 512,
        RGB = 14,
        RGBA = 15,
        HSB = 112,
        HSBA = 113,
        Blending = 896,
    };

    /// How an incoming colour changes the original.
    Type type = Type::RGB;

    /// Writes the transformed colour through the kind.
    void SetColor(Engine::Color colour) override;
    /// The incoming colour transformed against the original colour.
    Engine::Color TransformColor(Engine::Color incoming);
    /// The captured original for a blending type (captured at the first call), else the present colour.
    Engine::Color GetOriginalColor();
    /// Whether the type blends, so the original must be kept.
    bool rememberOriginalColor() const;
    /// Whether the original has been captured.
    bool remembered() const { return isRemembered; }

    /// The colour a type makes of an original and an incoming colour.
    static Engine::Color TransformColor(Type type, Engine::Color original, Engine::Color incoming);
    /// Reads a type from a number ("14") or flag names joined by "|" ("Red|Alpha"); none for anything else.
    static bool ParseType(std::string_view text, Type& type);

    /// Reads "repaintType" (a number or flag names joined by "|").
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// The kind's writer.
    virtual void WriteColor(Engine::Color colour) = 0;
    /// The kind's reader; transparent black when its engine part is missing.
    virtual Engine::Color GetColor() = 0;

private:
    Engine::Color rememberedColor;
    bool isRemembered = false;
};

/// The flags of both types.
constexpr RepaintColor::Type operator|(RepaintColor::Type left, RepaintColor::Type right) {
    return static_cast<RepaintColor::Type>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

/// The flags the two types share.
constexpr RepaintColor::Type operator&(RepaintColor::Type left, RepaintColor::Type right) {
    return static_cast<RepaintColor::Type>(static_cast<std::uint32_t>(left) & static_cast<std::uint32_t>(right));
}

/// True when the type has any of the flags.
constexpr bool HasAny(RepaintColor::Type type, RepaintColor::Type flags) {
    return (type & flags) != RepaintColor::Type::None;
}

/// True when the type has all of the flags.
constexpr bool HasAll(RepaintColor::Type type, RepaintColor::Type flags) { return (type & flags) == flags; }

} // namespace Korvane::Colors
