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

} // namespace

void BoardStateHash::AddByte(std::uint8_t byte) {
    value ^= byte;
    value *= prime;
}

void BoardStateHash::AddNumber(std::int64_t number) {
    auto bits = static_cast<std::uint64_t>(number);
    const int significant = (71 - std::countl_zero(bits)) / 8;
    for (int index = 0; index < significant; ++index, bits >>= 8) AddByte(static_cast<std::uint8_t>(bits & 0xff));
    value *= primePowers[static_cast<std::size_t>(8 - significant)];
}

void BoardStateHash::AddText(std::string_view text) {
    AddNumber(static_cast<std::int64_t>(text.size()));
    // Folded in a local: a text's characters may alias the hash, which would be stored and loaded again
    // for every character.
    std::uint64_t folded = value;
    for (const char character : text) {
        folded ^= static_cast<std::uint8_t>(character);
        folded *= prime;
    }
    value = folded;
}

void BoardStateHash::AddState(const Core::LevelGameplay& gameplay, const Korvane::ContentManager::LiveContext* space) {
    if (gameplay.slots) {
        for (const auto& [coordinate, slot] : gameplay.slots->all) {
            if (!slot) continue;
            AddNumber(coordinate.X());
            AddNumber(coordinate.Y());
            // Every content, stack by stack, read in place: the hash runs every turn.
            std::size_t count = 0;
            for (const auto& stack : slot->content) count += stack.second.size();
            AddNumber(static_cast<std::int64_t>(count));
            for (const auto& stack : slot->content)
                for (const auto& content : stack.second) {
                    if (!content) continue;
                    AddText(content->ID());
                    AddNumber(static_cast<std::int64_t>(content->colorInfo.type));
                    AddNumber(content->colorInfo.ID);
                    const auto* layered = Korvane::KindCast<const Core::ILayered>(content.get());
                    AddNumber(layered ? layered->layer : -1);
                }
        }
    }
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
