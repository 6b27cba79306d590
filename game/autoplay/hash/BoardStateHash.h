#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {
class ILayered;
class LevelGameplay;
class Slot;
class SlotContent;
} // namespace KMatchThree::Core

namespace KMatchThree::Autoplay {

/// A 64-bit FNV-1a hash folded over the board's states turn by turn. The same board gives the same
/// hash on every machine: slots are walked in coordinate order, contents in stack order, and only
/// integers and texts go in.
class BoardStateHash {
public:
    BoardStateHash() = default;
    BoardStateHash(const BoardStateHash&) = default;
    BoardStateHash(BoardStateHash&&) = default;
    BoardStateHash& operator=(const BoardStateHash&) = default;
    BoardStateHash& operator=(BoardStateHash&&) = default;
    /// Leaves the room of its kept slots to the next hash of the thread.
    ~BoardStateHash();

    /// Folds in the state of the play mode's board: every slot's coordinate and contents (prototype
    /// ID, colour, layers left), then the score, the moves made and the moves left of the level space's
    /// move limit (-1 without one).
    void AddState(const Core::LevelGameplay& gameplay, const Korvane::ContentManager::LiveContext* space);
    /// Folds in one integer as its eight bytes, lowest first.
    void AddNumber(std::int64_t value);
    /// Folds in a text's bytes and its length.
    void AddText(std::string_view text);
    /// The hash so far.
    std::uint64_t Value() const { return value; }
    /// The hash as 16 lower-case hexadecimal digits.
    std::string ToString() const;
    /// Writes ToString's digits over the text, in the room it already has.
    void WriteTo(std::string& text) const;

private:
    // A piece as the hash reads it: the content, its layers and the run of its ID (-1: the ID itself).
    struct KeptPiece {
        const Core::SlotContent* content = nullptr;
        const Core::ILayered* layered = nullptr;
        std::int32_t run = -1;
        std::string id;
    };
    // A slot's pieces as its count of piece changes last showed them.
    struct KeptSlot {
        const Core::Slot* slot = nullptr;
        std::uint64_t pieces = 0;
        std::size_t count = 0;
        std::vector<KeptPiece> contents;
    };

    void AddByte(std::uint8_t byte);
    static void Keep(KeptSlot& entry, const Core::Slot& slot);
    // The kept slots of the thread's last hash, for the next one to write over.
    static std::vector<KeptSlot>& Spare();
    std::uint64_t value = 14695981039346656037ull;
    // The slots of the set of slots last read, in its order, and the map's generation of that set.
    std::vector<KeptSlot> kept;
    std::uint64_t keptGeneration = 0;
};

} // namespace KMatchThree::Autoplay
