/*
 * Compares vector lengths, moves and blends rectangles, classifies types and devices, and turns
 * plain functions into routines that wait for a worker thread. The length tests compare squares,
 * so no root is taken. Rectangle movement sends position and size through one stepping helper. A
 * worker routine only polls when it is resumed, so an error reaches the log at the resumption that
 * finds the worker done.
 */
#include "framework/core/extensions/EngineUtils.h"

#include "engine/display/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "framework/core/guards/DelayedAccess.h"
#include "framework/core/routines/CoroutineExtensions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <future>
#include <stdexcept>

namespace Korvane::Utilities {

bool EngineUtils::MagnitudeIsLessThan(Vector2 v, float maxDistance) {
    if (maxDistance < 0 || std::fabs(v.x) > maxDistance || std::fabs(v.y) > maxDistance) return false;
    // Equality counts: {3, 4} against 5 compares 25 with 25 and gives true, while {4, 4} passes
    // the component test but fails with 32 against 25. Negative distances must be gone by now,
    // since squaring loses the sign.
    return v.x * v.x + v.y * v.y <= maxDistance * maxDistance;
}

bool EngineUtils::MagnitudeIsGreaterThan(Vector2 v, float maxDistance) {
    // More than a shortcut: for the zero vector and distance 0 the negation below would give
    // false.
    if (maxDistance <= 0) return true;
    return !MagnitudeIsLessThan(v, maxDistance);
}

bool EngineUtils::MagnitudeIsLessThan(Vector2 a, Vector2 b) {
    if (std::fabs(a.x) > std::fabs(b.x) || std::fabs(a.y) > std::fabs(b.y)) return false;
    return a.x * a.x + a.y * a.y <= b.x * b.x + b.y * b.y;
}

Engine::Rect EngineUtils::Lerp(Rect a, Rect b, float time) {
    const float t = std::clamp(time, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.width + (b.width - a.width) * t,
            a.height + (b.height - a.height) * t};
}

namespace {

Engine::Vector2 Towards(Engine::Vector2 current, Engine::Vector2 target, float maxStep) {
    const Engine::Vector2 offset = target - current;
    const float distance = offset.magnitude();
    // The zero test matters for a negative maxStep, which the first test lets through to the
    // division by distance.
    if (distance <= maxStep || distance == 0) return target;
    return current + offset / distance * maxStep;
}

} // namespace

Engine::Rect EngineUtils::MoveTowards(Rect a, Rect b, float delta) {
    const float positionDistance = Vector2::Distance(a.position(), b.position());
    // Without a distance to cover there is no ratio for the size step, so the size jumps to b's at
    // once.
    if (positionDistance == 0) return {a.x, a.y, b.width, b.height};
    const float sizeDistance = Vector2::Distance(a.size(), b.size());
    const Vector2 position = Towards(a.position(), b.position(), delta);
    // With the position 10 away, the size 5 away and a delta of 2, the size steps by 1 and both
    // need five steps.
    const Vector2 size = Towards(a.size(), b.size(), delta * sizeDistance / positionDistance);
    return {position.x, position.y, size.x, size.y};
}

bool EngineUtils::IsNumericType(std::type_index type) {
    static const std::type_index numeric[] = {typeid(std::int8_t),        typeid(std::uint8_t),  typeid(std::int16_t),
                                              typeid(std::uint16_t),      typeid(std::int32_t),  typeid(std::uint32_t),
                                              typeid(std::int64_t),       typeid(std::uint64_t), typeid(long long),
                                              typeid(unsigned long long), typeid(float),         typeid(double),
                                              typeid(long double)};
    return std::find(std::begin(numeric), std::end(numeric), type) != std::end(numeric);
}

void EngineUtils::DebugRun(const std::function<void()>& action) {
    if (!action) throw std::invalid_argument("action");
    action();
}

bool EngineUtils::GetFrameAccess() {
    static DelayedAccess frameAccess(1.0f / 30.0f, DelayedAccess::AccessMoment::Delayed);
    return frameAccess.GetAccess();
}

Enumerator EngineUtils::ExecuteAsync(std::function<void()> action) {
    // The async policy forces a real thread. A deferred task would never report ready, and the
    // polling loop would not end.
    std::future<void> running = std::async(std::launch::async, std::move(action));
    while (running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_yield nullptr;
    try {
        // get() rethrows what the action threw, so the catch below sees the worker's error on the
        // resuming thread.
        running.get();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

Enumerator EngineUtils::ExecuteAsync(std::vector<std::function<void()>> actions) {
    std::vector<Enumerator> runs;
    for (auto& action : actions) runs.push_back(ExecuteAsync(std::move(action)));
    co_yield Coroutines::CoroutineExtensions::Parallel(std::move(runs));
}

DeviceType EngineUtils::GetDeviceType() {
    if (!Engine::Application::isMobilePlatform()) return DeviceType::Desktop;
    const auto width = static_cast<double>(Engine::Screen::width());
    const auto height = static_cast<double>(Engine::Screen::height());
    const double inches = std::sqrt(width * width + height * height) / Engine::Screen::dpi();
    const int longer = std::max(Engine::Screen::width(), Engine::Screen::height());
    const int shorter = std::max(1, std::min(Engine::Screen::width(), Engine::Screen::height()));
    // The integer division drops the fraction, which leaves the test against 2 unchanged. 2400 by
    // 1080 at 400 dpi has a diagonal of about 6.58 inches but a quotient of 2, hence Phone.
    return inches > 6.5 && longer / shorter < 2 ? DeviceType::Tablet : DeviceType::Phone;
}

} // namespace Korvane::Utilities
