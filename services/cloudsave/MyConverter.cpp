/*
 * Converts between save text and payload: packing compresses and then encodes, unpacking reverses
 * that order. A failed step throws, so a caller never receives partial text.
 */
#include "services/cloudsave/MyConverter.h"

#include "engine/net/Gzip.h"
#include "engine/platform/Base64.h"

#include <stdexcept>

namespace KMatchThree::Services {

std::vector<std::uint8_t> MyConverter::Zip(std::string_view text) { return Engine::Gzip::Compress(text); }

std::string MyConverter::Unzip(std::span<const std::uint8_t> bytes) {
    // The limit of 33,554,432 bytes goes into the decompressor itself, so it can refuse an
    // oversized stream during unpacking.
    auto text = Engine::Gzip::Decompress(bytes, UnzipLimit);
    if (!text) throw std::runtime_error("the cloud save is not a gzip stream of at most 32 MiB");
    return std::move(*text);
}

std::string MyConverter::Pack(std::string_view text) { return Engine::Base64::Encode(Zip(text)); }

std::string MyConverter::Unpack(std::string_view payload) {
    auto bytes = Engine::Base64::Decode(payload);
    if (!bytes) throw std::runtime_error("the cloud save is not Base64");
    return Unzip(*bytes);
}

} // namespace KMatchThree::Services
