/*
 * Implements the measuring, conversion and text forms of a cell coordinate. Coordinates are read
 * through X and Y, which raise on the null coordinate, so the distances and conversions need no
 * null test of their own. ToString and Parse treat null as a value with its own text.
 */
#include "framework/core/values/Int2.h"

#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/extensions/TextParsing.h"
#include "framework/core/values/KMath.h"
#include "framework/core/values/Side.h"

namespace Korvane::Utilities {
namespace {

// The sum is taken unsigned because signed overflow is undefined in C++; the cast back gives the
// wrapped result.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The body of "(x, y)" starting at an opening parenthesis: an optional minus and digits, a comma, any
// white space, an optional minus and digits, a closing parenthesis. Returns the two number texts.
bool MatchCoordinate(std::string_view text, std::size_t start, std::string_view& x, std::string_view& y) {
    TextParsing::Cursor cursor{text, start};
    if (!cursor.Take('(')) return false;
    x = cursor.TakeInteger();
    if (x.empty() || !cursor.Take(',')) return false;
    cursor.SkipWhiteSpace();
    y = cursor.TakeInteger();
    return !y.empty() && cursor.Take(')');
}

} // namespace

void int2::ThrowNull() { throw NullReferenceException(); }

bool int2::IsItHit(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY) const {
    return minX <= X() && X() <= maxX && minY <= Y() && Y() <= maxY;
}

// From (1, 2) to (4, -2) this is 3 + 4 = 7 steps.
std::int32_t int2::FourSideDistanceTo(const int2& d) const {
    return WrapAdd(KMath::Abs(WrapSub(X(), d.X())), KMath::Abs(WrapSub(Y(), d.Y())));
}

std::int32_t int2::EightSideDistanceTo(const int2& d) const {
    const std::int32_t dx = KMath::Abs(WrapSub(X(), d.X()));
    const std::int32_t dy = KMath::Abs(WrapSub(Y(), d.Y()));
    // A diagonal step shortens both axes at once, so the longer axis decides: offsets of 3 and 4
    // take 4 steps.
    return dx > dy ? dx : dy;
}

std::int32_t int2::DistanceTo(const int2& d, DistanceType type) const {
    switch (type) {
    case DistanceType::Four:
        return FourSideDistanceTo(d);
    case DistanceType::Eight:
        return EightSideDistanceTo(d);
    // An unknown kind reads no coordinate, so here even a null coordinate gives 0 and does not
    // raise.
    default:
        return 0;
    }
}

int2 int2::XtoY() const { return {Y(), X()}; }

Engine::Vector2 int2::ToVector2() const { return {static_cast<float>(X()), static_cast<float>(Y())}; }

Engine::Vector3 int2::ToVector3(Asix3D plane, bool inverse) const {
    // The swap comes before the plane is chosen: (2, 5) on XZ gives (2, 0, 5), and inverse gives
    // (5, 0, 2).
    const float first = static_cast<float>(inverse ? Y() : X());
    const float second = static_cast<float>(inverse ? X() : Y());
    switch (plane) {
    case Asix3D::XY:
        return {first, second, 0};
    case Asix3D::XZ:
        return {first, 0, second};
    case Asix3D::YZ:
        return {0, first, second};
    default:
        return {0, 0, 0};
    }
}

std::string int2::ToString() const {
    // Tested first, and the fields are read directly below, so that printing a null coordinate
    // does not raise.
    if (isNull) return "null";
    return "(" + std::to_string(_x) + ", " + std::to_string(_y) + ")";
}

int2 int2::Parse(std::string_view text) {
    if (text == "null") return Null;
    // Each opening parenthesis is tried in turn, so "(a) (3, 4)" fails at the first and gives (3,
    // 4) from the second. A number too large for 32 bits still matches as text, so it raises from
    // the conversion and the search does not go on.
    for (std::size_t start = text.find('('); start != std::string_view::npos; start = text.find('(', start + 1)) {
        std::string_view x;
        std::string_view y;
        if (MatchCoordinate(text, start, x, y)) return {TextParsing::ToInt32(x), TextParsing::ToInt32(y)};
    }
    throw FormatException("Can't to parse \"" + std::string(text) +
                          "\" to int2 format. It must have next format: (int,int)");
}

} // namespace Korvane::Utilities
