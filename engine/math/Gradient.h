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

    /// The colour at a time: keys are read in the order given, times before the first key and after
    /// the last take that key's value; no keys give opaque white.
    Color Evaluate(float time) const {
        Color result = Color::white();
        if (!colorKeys.empty()) {
            const Color c = Sample<GradientColorKey, Color>(colorKeys, time, [](const auto& key) { return key.color; });
            result = {c.r, c.g, c.b, 1};
        }
        if (!alphaKeys.empty())
            result.a = Sample<GradientAlphaKey, float>(alphaKeys, time, [](const auto& key) { return key.alpha; });
        return result;
    }
    bool operator==(const Gradient&) const = default;

private:
    template <class Key, class Value, class Get> Value Sample(const std::vector<Key>& keys, float time, Get get) const {
        if (time <= keys.front().time) return get(keys.front());
        for (std::size_t index = 1; index < keys.size(); ++index) {
            const Key& before = keys[index - 1];
            const Key& after = keys[index];
            if (time > after.time) continue;
            if (blendMode == GradientMode::Fixed) return time < after.time ? get(before) : get(after);
            const float span = after.time - before.time;
            const float t = span > 0 ? (time - before.time) / span : 1;
            return get(before) + (get(after) - get(before)) * t;
        }
        return get(keys.back());
    }

    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode blendMode = GradientMode::Blend;
};

} // namespace Engine
