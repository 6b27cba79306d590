#pragma once

#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <string>

namespace KMatchThree::Core {

class MatchThreeSolution;

/// One power-up rule of the swap mode: the chip a solution of enough contents and the right shape
/// leaves behind.
class MatchThreeCombination final : public Korvane::Serialization::ISerializable {
public:
    /// The shape a solution needs, read bit by bit.
    enum class Type : std::int32_t {
        None = 0,
        Lined = 1,
        Horizontal = 3,
        Vertical = 5,
        Cross = 7,
        SingleLine = 9,
        Square = 16,
        Any = 17,
        Cross_L = 32,
        Cross_T = 64,
        Lined_5 = 129,
    };

    /// The content ID of the power-up chip prototype.
    std::string bomb;
    /// The least number of contents a solution needs.
    std::int32_t count = 4;
    /// The shape a solution needs.
    Type type = Type::None;

    /// Whether the solution passes the rule; squares pass only while squares match.
    bool Passes(const MatchThreeSolution& solution, bool squaresMatch) const;

    /// Writes "bomb", "count", "ctype".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
