#pragma once

#include "framework/core/events/Event.h"
#include "framework/core/launch/OnLaunchModifier.h"
#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Utilities {

/// One launch step: a parameterless static operation with its place in the launch.
struct LaunchStep {
    /// The operation; a routine it returns is awaited before the next step.
    using Method = std::function<std::optional<Enumerator>()>;

    std::int32_t order = 0;
    std::string declaringType;
    std::string methodName;
    Method method;

    /// "Declaring.Type:Method", the name of the step's checkpoint in the launch report.
    std::string CheckpointName() const { return declaringType + ":" + methodName; }
};

/// The ordered application launch: the registered steps run in ascending order (equal orders in
/// registration order), framed by the launch modifiers' pre- and post-load routines.
class OnLaunchAttribute {
public:
    /// The first order of the framework's own steps.
    static constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    /// The last order.
    static constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

    /// Registers a launch step. A step of the same declaring type and method is collected once.
    static void Register(std::int32_t order, std::string declaringType, std::string methodName,
                         LaunchStep::Method method);
    /// The registered steps, in registration order.
    static const std::vector<LaunchStep>& Steps();
    /// Engine hook before the splash screen: creates the launch modifiers and calls BeforeSceneLoaded.
    static void PreLaunch();
    /// Engine hook after the first scene load: records the main thread and starts Launching on the
    /// global core.
    static void Launch();
    /// The launch sequence.
    static Enumerator Launching();
    /// The modifiers created by PreLaunch, in discovery order.
    static const std::vector<std::shared_ptr<OnLaunchModifier>>& launchModifiers();
    /// Teardown handlers of the current launch; raised and replaced by the next launch pass.
    static Event<>& unload();
    /// Forgets steps, modifiers and teardown handlers (a fresh process, for tests).
    static void Reset();
};

} // namespace Korvane::Utilities
