#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

/// A colour of a gradient at a time in [0, 1]; its alpha is not used.
struct GradientColorKey {
    Color color;
    float time = 0;

    constexpr bool operator==(const GradientColorKey&) const = default;
};

/// An alpha of a gradient at a time in [0, 1].
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    constexpr bool operator==(const GradientAlphaKey&) const = default;
};

/// How a gradient goes from one key to the next.
enum class GradientMode : std::int32_t {
    Blend = 0, ///< colours and alphas are interpolated between keys
    Fixed = 1, ///< each key's value holds until the next key
};

/// A colour gradient made of colour keys and alpha keys, kept apart as renderers expect them.
class Gradient {
public:
    /// How the gradient goes from one key to the next.
    GradientMode mode() const { return blendMode; }
    /// Sets how the gradient goes from one key to the next.
    void SetMode(GradientMode value) { blendMode = value; }
    /// Replaces every key.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
        colorKeys = std::move(colors);
        alphaKeys = std::move(alphas);
    }
    /// The colour keys in time order as given.
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    /// The alpha keys in time order as given.
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode blendMode = GradientMode::Blend;
};

} // namespace Engine
