#pragma once

#include <cstdint>

namespace Engine {

/// How a clip's time runs past its end. The numbers are the ones clip files store.
enum class WrapMode : std::int32_t {
    Default = 0,     ///< the clip's own mode; plays once where nothing else is set
    Once = 1,        ///< stops at the end
    Loop = 2,        ///< starts again from the start
    PingPong = 4,    ///< goes back and forth between start and end
    ClampForever = 8 ///< holds the last pose without ending
};

/// Time arithmetic shared by everything that runs clips.
struct WrapTime {
    /// t wrapped into [0, length); 0 for a length of 0 or less.
    static float Repeat(float t, float length);
    /// t folded back and forth over [0, length]; 0 for a length of 0 or less.
    static float PingPong(float t, float length);
};

} // namespace Engine
