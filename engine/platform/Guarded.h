#pragma once

#include "engine/platform/Debug.h"

#include <exception>

namespace Engine {

/// Runs foreign code (a component callback, a listener); its exception is logged and goes no further.
template <class Action> void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

} // namespace Engine
