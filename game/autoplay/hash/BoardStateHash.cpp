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
#include <cstdio>
#include <string>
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

// A piece's ID folded as a text: a board holds pieces of a few IDs, each folded for every piece of
// every turn, so the runs of the IDs met are kept.
std::uint64_t FoldID(std::uint64_t folded, const std::string& text) {
    struct Known {
        std::string text;
        FoldedRun run;
    };
    // Bounded, so that a run of ever new IDs costs no more than their plain folds.
    constexpr std::size_t mostKnown = 64;
    thread_local std::vector<Known> known;
    for (const Known& entry : known)
        if (entry.text == text) return entry.run.Fold(folded);
    if (known.size() >= mostKnown) return FoldText(folded, text);
    std::uint64_t power = primePowers[8];
    for (std::size_t index = 0; index < text.size(); ++index) power *= prime;
    known.push_back({text, RunOf([&text](std::uint64_t start) { return FoldText(start, text); }, power)});
    return known.back().run.Fold(folded);
}

} // namespace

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
        for (const auto& [coordinate, slot] : gameplay.slots->all) {
            if (!slot) continue;
            folded = FoldNumber(folded, coordinate.X());
            folded = FoldNumber(folded, coordinate.Y());
            // Every content, stack by stack, read in place: the hash runs every turn.
            std::size_t count = 0;
            for (const auto& stack : slot->content) count += stack.second.size();
            folded = FoldNumber(folded, static_cast<std::int64_t>(count));
            if (count == 0) continue;
            for (const auto& stack : slot->content)
                for (const auto& content : stack.second) {
                    if (!content) continue;
                    folded = FoldID(folded, content->ID());
                    folded = FoldNumber(folded, static_cast<std::int64_t>(content->colorInfo.type));
                    folded = FoldNumber(folded, content->colorInfo.ID);
                    const auto* layered = Korvane::KindCast<const Core::ILayered>(content.get());
                    folded = FoldNumber(folded, layered ? layered->layer : -1);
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

std::string BoardStateHash::ToString() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace KMatchThree::Autoplay
