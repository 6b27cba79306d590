#include "framework/core/launch/OnLaunchAttribute.h"

#include "engine/platform/Debug.h"
#include "framework/core/diagnostics/ExecutionTimer.h"
#include "framework/core/launch/Utils.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Korvane::Utilities {
namespace {

struct LaunchState {
    std::vector<LaunchStep> steps;
    std::vector<std::shared_ptr<OnLaunchModifier>> modifiers;
    Event<> unload;
};

LaunchState& State() {
    static LaunchState state;
    return state;
}

void LogException(const std::exception_ptr& exception) { Engine::Debug::LogException(exception); }

std::shared_ptr<OnLaunchModifier> CreateModifier(const TypeInfo& type) {
    try {
        if (!type.IsInstanceReady())
            throw std::runtime_error("Cannot create an instance of " + type.fullName +
                                     ": it is abstract or has no parameterless constructor");
        auto modifier = TypeRegistry::Instance().Create<OnLaunchModifier>(type);
        if (!modifier) throw std::runtime_error("Cannot create an instance of " + type.fullName);
        return modifier;
    } catch (...) {
        LogException(std::current_exception());
        return nullptr;
    }
}

std::optional<Enumerator> Invoke(const LaunchStep& step) {
    try {
        if (!step.method) throw std::runtime_error(step.CheckpointName() + " has no operation");
        return step.method();
    } catch (...) {
        LogException(std::current_exception());
        return std::nullopt;
    }
}

} // namespace

void OnLaunchAttribute::Register(std::int32_t order, std::string declaringType, std::string methodName,
                                 LaunchStep::Method method) {
    std::vector<LaunchStep>& steps = State().steps;
    const bool known = std::any_of(steps.begin(), steps.end(), [&](const LaunchStep& step) {
        return step.declaringType == declaringType && step.methodName == methodName;
    });
    if (known) return;
    steps.push_back({order, std::move(declaringType), std::move(methodName), std::move(method)});
}

const std::vector<LaunchStep>& OnLaunchAttribute::Steps() { return State().steps; }

const std::vector<std::shared_ptr<OnLaunchModifier>>& OnLaunchAttribute::launchModifiers() { return State().modifiers; }

Event<>& OnLaunchAttribute::unload() { return State().unload; }

void OnLaunchAttribute::PreLaunch() {
    std::vector<std::shared_ptr<OnLaunchModifier>> modifiers;
    for (const TypeInfo* type : Utils::FindInheritorTypes<OnLaunchModifier>(true))
        if (auto modifier = CreateModifier(*type)) modifiers.push_back(std::move(modifier));
    State().modifiers = modifiers;
    for (const auto& modifier : modifiers) {
        try {
            modifier->BeforeSceneLoaded();
        } catch (...) {
            LogException(std::current_exception());
        }
    }
}

void OnLaunchAttribute::Launch() {
    Utils::SetMainThread();
    Coroutines::GlobalCoroutine::Run(Launching(), Coroutines::CoroutineOptions::Default,
                                     Coroutines::CoroutineCore::Loop::Update, 0);
}

Enumerator OnLaunchAttribute::Launching() {
    const std::vector<std::shared_ptr<OnLaunchModifier>> modifiers = State().modifiers;
    for (const auto& modifier : modifiers) {
        const Enumerator preLoad = modifier->PreLoad();
        if (preLoad) {
            co_yield preLoad;
        } else {
            co_yield nullptr;
        }
    }

    auto report = std::make_shared<std::string>();
    ExecutionTimer timer("OnLaunch", [report](const std::string& text) { *report = text; });
    std::vector<LaunchStep> steps = State().steps;
    timer.Flash("Reflection");

    // Teardown of an earlier launch pass; one failing handler does not keep the others from running.
    const Event<> previous = std::exchange(State().unload, Event<>{});
    previous.InvokeIsolated(LogException);

    std::stable_sort(steps.begin(), steps.end(),
                     [](const LaunchStep& left, const LaunchStep& right) { return left.order < right.order; });
    for (const LaunchStep& step : steps) {
        std::optional<Enumerator> result = Invoke(step);
        if (result && *result) co_yield *result;
        timer.Flash(step.CheckpointName());
    }
    timer.Dispose();
    Engine::Debug::Log(*report);

    for (const auto& modifier : modifiers) {
        const Enumerator postLoad = modifier->PostLoad();
        if (postLoad) {
            co_yield postLoad;
        } else {
            co_yield nullptr;
        }
    }
}

void OnLaunchAttribute::Reset() { State() = LaunchState{}; }

} // namespace Korvane::Utilities
