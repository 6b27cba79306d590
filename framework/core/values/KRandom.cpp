#include "framework/core/values/KRandom.h"

#include "framework/core/diagnostics/Log.h"
#include "framework/core/extensions/ExtensionString.h"
#include "framework/core/routines/RoutineMemory.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Korvane::Utilities {
namespace {

// Products wrap in 64 bits as the stored seeds expect; going through unsigned keeps that defined.
std::int64_t WrapMultiply(std::int64_t x, std::int64_t y) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y));
}

std::int64_t ClockTicks() {
    // 100-nanosecond ticks counted from the first day of year 1, local time.
    constexpr std::int64_t ticksToUnixEpoch = 621355968000000000;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    const std::int64_t offsetSeconds = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    return ticksToUnixEpoch + sinceEpoch / 100 + offsetSeconds * 10000000;
}

} // namespace

const std::shared_ptr<KRandom>& KRandom::main() {
    static const std::shared_ptr<KRandom> generator = std::make_shared<KRandom>();
    return generator;
}

const std::shared_ptr<KRandom>& KRandom::display() {
    static const std::shared_ptr<KRandom> generator = std::make_shared<KRandom>();
    return generator;
}

KRandom::KRandom(std::int64_t seed, std::int64_t last) : seed_(seed == 0 ? 1 : seed), last_(last) {}
KRandom::KRandom(std::int64_t seed) : KRandom(seed, seed) {}
KRandom::KRandom() : KRandom(ClockTicks()) {}

std::int64_t KRandom::GetNext(std::int64_t k) { return WrapMultiply(k, a) % m; }

std::int64_t KRandom::Next() {
    if (last_ == 0 && !reportedZeroState) {
        // The stream of state 0 stays 0 for ever; stored seeds rely on the exact arithmetic, so it is
        // reported once instead of being changed.
        reportedZeroState = true;
        KDebug::Log::PlainText("Warning: KRandom draws from the state 0, so every stream draw of it is 0");
    }
    last_ = GetNext(last_);
    return last_;
}

std::int64_t KRandom::Next(Key key) { return key ? Keyed(*key) : Next(); }

std::int64_t KRandom::Keyed(std::string_view key) const {
    return WrapMultiply(WrapMultiply(seed_, GetCode(key)), a) % m;
}

std::int64_t KRandom::GetCode(std::string_view key) { return Extensions::ExtensionString::CheckSum(key); }

float KRandom::Value(Key key) {
    const std::int64_t drawn = Next(key);
    // The conversion rounds to the nearest float, ties to even; the scaling by 2^-31 is exact.
    const float scaled = static_cast<float>(drawn) * 4.656612873077392578125e-10f;
    return std::fabs(scaled);
}

std::int32_t KRandom::Sign(Key key) { return Value(key) > 0.5f ? 1 : -1; }

float KRandom::Range(float min, float max, Key key) {
    if (min > max) std::swap(min, max);
    const float value = Value(key);
    const float span = max - min;
    const float offset = span * value;
    return min + offset;
}

std::int32_t KRandom::Range(std::int32_t min, std::int32_t max, Key key) {
    if (min > max) std::swap(min, max);
    const float low = static_cast<float>(min);
    const float high = static_cast<float>(max) + 1.0f;
    const float value = Value(key);
    const float span = high - low;
    const float offset = span * value;
    const double drawn = std::floor(static_cast<double>(low + offset));
    // Far from zero the float bounds round away from the integer ones; the result still stays inside.
    if (drawn >= static_cast<double>(max)) return max;
    if (drawn <= static_cast<double>(min)) return min;
    return static_cast<std::int32_t>(drawn);
}

std::shared_ptr<KRandom> KRandom::NewRandom(Key key) {
    const std::int64_t drawn = Next(key);
    // Every piece born on the board takes a stream of its own and drops it when it dies.
    return std::allocate_shared<KRandom>(Coroutines::RoutineAllocator<KRandom>{}, drawn == 0 ? 1 : drawn, drawn);
}

} // namespace Korvane::Utilities
