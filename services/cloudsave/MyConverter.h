#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KMatchThree::Services {

/// The cloud save's payload: the save text as one gzip stream, carried as Base64.
class MyConverter {
public:
    /// The most a payload may unpack to; a small stream can unpack to gigabytes.
    static constexpr std::size_t UnzipLimit = 32u * 1024u * 1024u;

    /// The gzip stream of the UTF-8 bytes of the text.
    static std::vector<std::uint8_t> Zip(std::string_view text);
    /// The text a gzip stream holds. Throws std::runtime_error when the bytes are not one gzip stream or unpack
    /// past UnzipLimit.
    static std::string Unzip(std::span<const std::uint8_t> bytes);
    /// The payload of a save text: Base64 of its gzip stream.
    static std::string Pack(std::string_view text);
    /// The save text of a payload. Throws std::runtime_error when it is not Base64 or not a gzip stream within the
    /// limit.
    static std::string Unpack(std::string_view payload);
};

} // namespace KMatchThree::Services
