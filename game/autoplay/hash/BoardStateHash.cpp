#include "game/autoplay/hash/BoardStateHash.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/types/KindCast.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/limitations/LevelMovements.h"

#include <array>
#include <bit>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KMatchThree::Autoplay {
namespace {

constexpr std::uint64_t prime = 1099511628211ull;

// A zero byte only multiplies the hash by the prime, so a number's zero high bytes fold in as one
// multiplication by the prime's power: most numbers of a board are small, and their bytes are mostly zero.
constexpr std::array<std::uint64_t, 9> primePowers = [] {
    std::array<std::uint64_t, 9> powers{};
    powers[0] = 1;
    for (std::size_t index = 1; index < powers.size(); ++index) powers[index] = powers[index - 1] * prime;
    return powers;
}();

// One byte folded into a hash value.
constexpr std::uint64_t FoldByte(std::uint64_t folded, std::uint8_t byte) { return (folded ^ byte) * prime; }

// A fixed run of bytes takes any hash h to h * prime^length + a term of h's lowest byte alone: an
// exclusive or with a byte changes h by an amount that depends only on h's lowest byte, and the lowest
// byte of a product only on the lowest bytes of its factors. A run folded again and again keeps the
// 256 terms and folds in one product and one sum.
struct FoldedRun {
    std::uint64_t power = 1;
    std::array<std::uint64_t, 256> terms{};

    constexpr std::uint64_t Fold(std::uint64_t folded) const { return folded * power + terms[folded & 0xff]; }
};

// The run that the fold gives, which multiplies by the power: its term of a lowest byte is what the
// fold makes of that byte alone, less the product.
template <class Fold> constexpr FoldedRun RunOf(Fold fold, std::uint64_t power) {
    FoldedRun run;
    run.power = power;
    for (std::uint64_t lowest = 0; lowest < run.terms.size(); ++lowest)
        run.terms[lowest] = fold(lowest) - lowest * power;
    return run;
}

// -1, the layers of a piece without layers and the moves left without a limit: eight bytes of ones.
constexpr FoldedRun minusOne = RunOf(
    [](std::uint64_t folded) {
        for (int index = 0; index < 8; ++index) folded = FoldByte(folded, 0xff);
        return folded;
    },
    primePowers[8]);

// A number's eight bytes, lowest first, folded into a hash value.
std::uint64_t FoldNumber(std::uint64_t folded, std::int64_t number) {
    auto bits = static_cast<std::uint64_t>(number);
    // Most numbers of a board fit their lowest byte: one step, and the seven zero bytes as one product.
    if (bits <= 0xff) return (folded ^ bits) * primePowers[8];
    if (bits == ~std::uint64_t{0}) return minusOne.Fold(folded);
    const int significant = (71 - std::countl_zero(bits)) / 8;
    for (int index = 0; index < significant; ++index, bits >>= 8)
        folded = FoldByte(folded, static_cast<std::uint8_t>(bits & 0xff));
    return folded * primePowers[static_cast<std::size_t>(8 - significant)];
}

// A text's length and bytes folded into a hash value.
std::uint64_t FoldText(std::uint64_t folded, std::string_view text) {
    folded = FoldNumber(folded, static_cast<std::int64_t>(text.size()));
    for (const char character : text) folded = FoldByte(folded, static_cast<std::uint8_t>(character));
    return folded;
}

// The runs of the pieces' IDs met so far: a board holds pieces of a few IDs, each folded for every
// piece of every turn. A deque, so that a kept run stays where it is as others join.
struct KnownID {
    std::string text;
    FoldedRun run;
};
std::deque<KnownID>& KnownIDs() {
    thread_local std::deque<KnownID> known;
    return known;
}

// The place of the text's run among the known ones, -1 once too many are known: a run of ever new IDs
// then costs no more than their plain folds.
std::int32_t RunOfID(const std::string& text) {
    constexpr std::size_t mostKnown = 64;
    std::deque<KnownID>& known = KnownIDs();
    for (std::size_t index = 0; index < known.size(); ++index)
        if (known[index].text == text) return static_cast<std::int32_t>(index);
    if (known.size() >= mostKnown) return -1;
    std::uint64_t power = primePowers[8];
    for (std::size_t index = 0; index < text.size(); ++index) power *= prime;
    known.push_back({text, RunOf([&text](std::uint64_t start) { return FoldText(start, text); }, power)});
    return static_cast<std::int32_t>(known.size() - 1);
}

} // namespace

BoardStateHash::~BoardStateHash() {
    std::vector<KeptSlot>& spare = Spare();
    if (spare.empty()) spare = std::move(kept);
}

std::vector<BoardStateHash::KeptSlot>& BoardStateHash::Spare() {
    thread_local std::vector<KeptSlot> spare;
    return spare;
}

void BoardStateHash::AddByte(std::uint8_t byte) { value = FoldByte(value, byte); }

void BoardStateHash::AddNumber(std::int64_t number) { value = FoldNumber(value, number); }

void BoardStateHash::AddText(std::string_view text) {
    // Folded in a local: a text's characters may alias the hash, which would be stored and loaded again
    // for every character.
    value = FoldText(value, text);
}

void BoardStateHash::AddState(const Core::LevelGameplay& gameplay, const Korvane::ContentManager::LiveContext* space) {
    // The whole board is folded in a local, for the same reason as a text: the pieces' IDs are read
    // as characters.
    std::uint64_t folded = value;
    if (gameplay.slots) {
        const auto& all = gameplay.slots->all;
        // Another set of slots keeps none of the pieces read. Each run of the bot hashes a new board, and
        // its first turn would take a block for every slot's pieces: the entries of the thread's last hash
        // are taken instead, and each is marked as keeping no slot, so that every slot is read anew.
        if (all.Generation() != keptGeneration) {
            if (kept.empty()) std::swap(kept, Spare());
            for (KeptSlot& entry : kept) entry.slot = nullptr;
            keptGeneration = all.Generation();
        }
        const std::deque<KnownID>& known = KnownIDs();
        std::size_t at = 0;
        for (const auto* place : all.Entries()) {
            // The walk of the registry may have put a slot into an entry or taken one out.
            const auto& [coordinate, slot] = *place;
            if (!slot) continue;
            if (at == kept.size()) kept.emplace_back();
            KeptSlot& entry = kept[at++];
            // A slot's pieces, their IDs and classes stay while its count of piece changes does; their
            // colours and layers may change in place and are read every turn.
            if (entry.slot != slot.get() || entry.pieces != slot->PieceChanges()) Keep(entry, *slot);
            folded = FoldNumber(folded, coordinate.X());
            folded = FoldNumber(folded, coordinate.Y());
            folded = FoldNumber(folded, static_cast<std::int64_t>(entry.count));
            for (const KeptPiece& piece : entry.contents) {
                folded = piece.run >= 0 ? known[static_cast<std::size_t>(piece.run)].run.Fold(folded)
                                        : FoldText(folded, piece.id);
                folded = FoldNumber(folded, static_cast<std::int64_t>(piece.content->colorInfo().type));
                folded = FoldNumber(folded, piece.content->colorInfo().ID);
                folded = FoldNumber(folded, piece.layered ? piece.layered->layer : -1);
            }
        }
    }
    value = folded;
    AddNumber(gameplay.score ? gameplay.score->value : 0);
    AddNumber(gameplay.turns);
    std::int64_t movesLeft = -1;
    if (space)
        if (const auto movements = space->Get<Core::LevelMovements>()) movesLeft = movements->movesLeft;
    AddNumber(movesLeft);
}

void BoardStateHash::Keep(KeptSlot& entry, const Core::Slot& slot) {
    entry.slot = &slot;
    entry.pieces = slot.PieceChanges();
    entry.count = 0;
    // Every content, stack by stack; an empty entry of a stack counts but folds nothing. The pieces are
    // written over the ones kept before, which spares a piece made and moved for each.
    std::size_t pieces = 0;
    for (const auto& stack : slot.content) {
        entry.count += stack.second.size();
        for (const auto& content : stack.second) {
            if (!content) continue;
            if (pieces == entry.contents.size()) entry.contents.emplace_back();
            KeptPiece& piece = entry.contents[pieces++];
            piece.content = content.get();
            piece.layered = Korvane::KindCast<const Core::ILayered>(content.get());
            const std::string& id = content->ContentID();
            piece.run = RunOfID(id);
            if (piece.run < 0)
                piece.id = id;
            else
                piece.id.clear();
        }
    }
    entry.contents.resize(pieces);
}

std::string BoardStateHash::ToString() const {
    std::string text;
    WriteTo(text);
    return text;
}

void BoardStateHash::WriteTo(std::string& text) const {
    // The bot writes the hash out after every turn: the digits are made by hand, not by a formatter, and
    // sixteen of them are one more than a text holds without a block of its own.
    constexpr std::string_view digits = "0123456789abcdef";
    text.resize(16);
    std::uint64_t rest = value;
    for (std::size_t index = text.size(); index-- > 0; rest >>= 4) text[index] = digits[rest & 0xf];
}

} // namespace KMatchThree::Autoplay
