/*
 * Packs text into one gzip stream and unpacks it again, wholly in memory, through zlib. Each call
 * sets up its own z_stream and drains it through a fixed chunk on the stack until zlib reports the
 * end of the stream, so calls share no state.
 */
#include "engine/net/Gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace Engine {

namespace {
// zlib's window bits plus 16 select the gzip wrapper rather than the bare zlib one.
constexpr int GzipWindow = 15 + 16;
constexpr std::size_t ChunkSize = 4096;
} // namespace

std::vector<std::uint8_t> Gzip::Compress(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: the compressor did not start");
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, ChunkSize> chunk{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        // All input is in place from the start, hence Z_FINISH at once. Any status short of
        // Z_STREAM_END means the chunk filled up, so the loop empties it and calls again.
        status = deflate(&stream, Z_FINISH);
        if (status == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::runtime_error("gzip: compression failed");
        }
        // avail_out is the room left over: with 4000 of 4096 bytes unused, 96 are appended.
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    }
    deflateEnd(&stream);
    return out;
}

std::optional<std::string> Gzip::Decompress(std::span<const std::uint8_t> bytes, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) return std::nullopt;
    std::string out;
    std::array<char, ChunkSize> chunk{};
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        std::size_t produced = chunk.size() - stream.avail_out;
        // A stream that is cut short leaves inflate with no input and nothing to write; without
        // this test the loop would never end.
        bool stalled = status == Z_BUF_ERROR && produced == 0;
        // The limit is checked before the append, so the output never grows past it.
        if ((status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) || stalled ||
            out.size() + produced > limit) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        out.append(chunk.data(), produced);
    }
    // Bytes after the end of the stream, a second gzip member included, make the whole input
    // invalid.
    bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (trailing) return std::nullopt;
    return out;
}

} // namespace Engine
