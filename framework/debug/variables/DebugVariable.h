#pragma once

#include <functional>
#include <typeindex>
#include <utility>

namespace Korvane::DebugTools {

/// An editable value that the debug panel shows (a toggle, a slider or an input field).
class DebugVariableBase {
public:
    virtual ~DebugVariableBase() = default;
    /// The type of the value read and written.
    virtual std::type_index GetVariableType() const = 0;
};

/// A value reached through a getter and a setter; a missing getter reads T's default and a missing
/// setter ignores writes, so a read-only or write-only value can be shown too.
template <class T> class DebugVariable : public DebugVariableBase {
public:
    /// A variable over the pair.
    DebugVariable(std::function<T()> getter, std::function<void(T)> setter)
        : setter(std::move(setter)), getter(std::move(getter)) {}

    /// The current value.
    T Get() const { return getter ? getter() : T{}; }
    /// Writes the value.
    void Set(T value) const {
        if (setter) setter(std::move(value));
    }
    std::type_index GetVariableType() const override { return typeid(T); }

private:
    std::function<void(T)> setter;
    std::function<T()> getter;
};

/// A variable with bounds (shown as a slider); the bounds are put in order at creation, so a caller
/// that gives them the wrong way round still gets a usable range.
template <class T> class DebugVariableRange : public DebugVariable<T> {
public:
    /// A variable over the pair, kept within the two bounds.
    DebugVariableRange(std::function<T()> getter, std::function<void(T)> setter, T min, T max)
        : DebugVariable<T>(std::move(getter), std::move(setter)), min(std::move(min)), max(std::move(max)) {
        if (this->min > this->max) std::swap(this->min, this->max);
    }

    /// The lower bound.
    const T& Min() const { return min; }
    /// The upper bound.
    const T& Max() const { return max; }

private:
    T min;
    T max;
};

} // namespace Korvane::DebugTools
