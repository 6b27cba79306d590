#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/routines/Enumerator.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Korvane::Utilities {

/// Kinds of device, for layouts.
enum class DeviceType { Phone = 0, Tablet = 1, Desktop = 2 };

/// Cheap magnitude comparisons, rectangle interpolation, flag text and device questions.
class EngineUtils {
public:
    using Vector2 = Engine::Vector2;
    using Rect = Engine::Rect;

    /// True when v is not longer than maxDistance (false for a negative distance); the component
    /// test rules out long vectors before any product.
    static bool MagnitudeIsLessThan(Vector2 v, float maxDistance);
    /// True when v is longer than maxDistance; always true for a distance of 0 or less.
    static bool MagnitudeIsGreaterThan(Vector2 v, float maxDistance);
    /// True when a is not longer than b; false at once when a component of a is larger in size.
    static bool MagnitudeIsLessThan(Vector2 a, Vector2 b);
    /// The negation of the two-vector MagnitudeIsLessThan.
    static bool MagnitudeIsGreaterThan(Vector2 a, Vector2 b) { return !MagnitudeIsLessThan(a, b); }
    /// The transform as a rectangle transform, or none.
    static std::shared_ptr<Engine::RectTransform> rect(const std::shared_ptr<Engine::Transform>& transform) {
        return std::dynamic_pointer_cast<Engine::RectTransform>(transform);
    }
    /// Position and size interpolated, time clamped into [0, 1].
    static Rect Lerp(Rect a, Rect b, float time);
    /// The position moved towards b's by at most delta, the size so that both arrive together.
    static Rect MoveTowards(Rect a, Rect b, float delta);
    /// The names of the values that the flags value contains (all their bits set), in declaration
    /// order, joined with "|". The enumeration's values come with their names in declaration order.
    template <class E>
    static std::string ToText(E value, std::initializer_list<std::pair<E, std::string_view>> declared) {
        std::string text;
        const auto bits = static_cast<unsigned long long>(value);
        for (const auto& [member, name] : declared) {
            const auto memberBits = static_cast<unsigned long long>(member);
            if ((bits & memberBits) != memberBits) continue;
            if (!text.empty()) text += '|';
            text += name;
        }
        return text;
    }
    /// True for the signed and unsigned integer types of 8 to 64 bits and the floating types.
    static bool IsNumericType(std::type_index type);
    /// Each value, in order.
    template <class T, class... Rest> static std::vector<T> ForEachValues(T first, Rest... rest) {
        return {first, static_cast<T>(rest)...};
    }
    /// Every element of every collection, collection by collection.
    template <class T> static std::vector<T> ForEachCollection(std::initializer_list<std::vector<T>> collections) {
        std::vector<T> all;
        for (const auto& collection : collections) all.insert(all.end(), collection.begin(), collection.end());
        return all;
    }
    /// Calls the action; an empty action is refused with std::invalid_argument("action").
    static void DebugRun(const std::function<void()>& action);
    /// True at most once per 1/30 s: the one frame gate shared by its callers.
    static bool GetFrameAccess();
    /// A routine that runs the action on a worker thread, waits frame by frame until it has
    /// finished, then writes the error it raised, if any, to the engine log. A routine dropped
    /// before then waits for the action to finish.
    static Enumerator ExecuteAsync(std::function<void()> action);
    /// A routine that runs one ExecuteAsync per action, side by side, until all have finished.
    static Enumerator ExecuteAsync(std::vector<std::function<void()>> actions);
    /// Desktop off mobile platforms; otherwise Tablet for a diagonal over 6.5 inches with sides in a
    /// ratio below 2, Phone else.
    static DeviceType GetDeviceType();
};

} // namespace Korvane::Utilities
