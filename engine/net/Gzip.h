#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One gzip stream (RFC 1952) at the default compression level.
class Gzip {
public:
    /// The gzip stream of the bytes of the text; an empty text gives a valid stream of nothing.
    static std::vector<std::uint8_t> Compress(std::string_view text);
    /// The bytes the stream holds, as text; none when the bytes are not one whole gzip stream or when
    /// they would unpack to more than the limit (a small stream can unpack to gigabytes).
    static std::optional<std::string> Decompress(std::span<const std::uint8_t> stream, std::size_t limit);
};

} // namespace Engine
