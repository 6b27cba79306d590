/*
 * Turns engine vectors, quaternions, colors and gradients into text and back. The plain values
 * become a single text whose parts are joined by 'x', or by '.' for colors, and reading splits at
 * the same character. A wrong number of parts gives zeros for 3D vectors, quaternions and colors,
 * while a 2D vector without a separator throws. A gradient is written as named entries instead,
 * with its keys spread over parallel lists.
 */
#include "framework/serialization/packers/EnginePackers.h"

#include "framework/serialization/packers/PackerText.h"
#include "framework/serialization/text/NumberText.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvane::Serialization {
namespace {

const std::string& ValueOf(const Reader& entry) { return PackerText::ValueOf(entry); }
float Float(std::string_view text) { return PackerText::Float(text); }
int Integer(std::string_view text) { return PackerText::Integer(text); }

} // namespace

void Vector2Packer::PackValue(const Engine::Vector2& value, Writer& writer) const {
    writer.AddScreened(NumberText::FormatFloat(value.x) + "x" + NumberText::FormatFloat(value.y));
}

Engine::Vector2 Vector2Packer::UnpackValue(const Reader& entry, const RequestedType&) const {
    const std::string_view text = ValueOf(entry);
    // "1.5x2" splits into "1.5" and "2". The search runs from the end, so any further 'x' would
    // stay in the first part.
    const std::size_t separator = text.rfind('x');
    if (separator == std::string_view::npos) throw std::invalid_argument("Not a 2D vector: " + std::string(text));
    return {Float(text.substr(0, separator)), Float(text.substr(separator + 1))};
}

void Vector3Packer::PackValue(const Engine::Vector3& value, Writer& writer) const {
    writer.AddScreened(NumberText::FormatFloat(value.x) + "x" + NumberText::FormatFloat(value.y) + "x" +
                       NumberText::FormatFloat(value.z));
}

Engine::Vector3 Vector3Packer::UnpackValue(const Reader& entry, const RequestedType&) const {
    const auto parts = PackerText::Split(ValueOf(entry), 'x');
    // "1x0.5x-2" gives three parts and the vector (1, 0.5, -2); any other count gives the zero
    // vector without an error.
    if (parts.size() != 3) return Engine::Vector3::zero();
    return {Float(parts[0]), Float(parts[1]), Float(parts[2])};
}

void QuaternionPacker::PackValue(const Engine::Quaternion& value, Writer& writer) const {
    // The order x, y, z, w must match the order in which UnpackValue hands the parts to the
    // constructor.
    writer.AddScreened(NumberText::FormatFloat(value.x) + "x" + NumberText::FormatFloat(value.y) + "x" +
                       NumberText::FormatFloat(value.z) + "x" + NumberText::FormatFloat(value.w));
}

Engine::Quaternion QuaternionPacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    const auto parts = PackerText::Split(ValueOf(entry), 'x');
    // This is all zeros, not the identity rotation, whose w is 1, so a caller can tell it from a
    // stored identity.
    if (parts.size() != 4) return Engine::Quaternion(0, 0, 0, 0);
    return {Float(parts[0]), Float(parts[1]), Float(parts[2]), Float(parts[3])};
}

int EngineColorPacker::ToInt(float component) { return PackerText::ColorToInt(component); }

// Maps 0 to 0 and 255 to 1. The float divisor documents the intent, and values outside 0 to 255
// are not clamped here.
float EngineColorPacker::ToFloat(int value) { return static_cast<float>(value) / 255.0f; }

// Gives the color as it would return from its saved text, which shows what precision is lost. A
// component that ToInt turns into 128 comes back as 128/255, about 0.502. If a conversion throws
// std::out_of_range, there is no result.
std::optional<Engine::Color> EngineColorPacker::Reread(const Engine::Color& color) {
    try {
        return Engine::Color(ToFloat(ToInt(color.r)), ToFloat(ToInt(color.g)), ToFloat(ToInt(color.b)),
                             ToFloat(ToInt(color.a)));
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void EngineColorPacker::PackValue(const Engine::Color& value, Writer& writer) const {
    writer.AddScreened(std::to_string(ToInt(value.r)) + "." + std::to_string(ToInt(value.g)) + "." +
                       std::to_string(ToInt(value.b)) + "." + std::to_string(ToInt(value.a)));
}

Engine::Color EngineColorPacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    const auto parts = PackerText::Split(ValueOf(entry), '.');
    // Falls back to black with zero alpha, that is, a fully transparent color.
    if (parts.size() != 4) return Engine::Color(0, 0, 0, 0);
    return {ToFloat(Integer(parts[0])), ToFloat(Integer(parts[1])), ToFloat(Integer(parts[2])),
            ToFloat(Integer(parts[3]))};
}

// Splits the alpha keys and color keys into lists of times and values. The same index in both
// lists belongs to one key, so the lists must be filled in step.
void GradientPacker::Serialize(const Engine::Gradient& value, Writer& writer) const {
    std::vector<float> alphaTimes;
    std::vector<float> alphas;
    for (const Engine::GradientAlphaKey& key : value.AlphaKeys()) {
        alphaTimes.push_back(key.time);
        alphas.push_back(key.alpha);
    }
    std::vector<float> colorTimes;
    std::vector<Engine::Color> colors;
    for (const Engine::GradientColorKey& key : value.ColorKeys()) {
        colorTimes.push_back(key.time);
        colors.push_back(key.color);
    }
    writer.Write("mode", value.mode());
    writer.Write("alphaTime", alphaTimes);
    writer.Write("alphaValue", alphas);
    writer.Write("colorTime", colorTimes);
    writer.Write("colorValue", colors);
}

void GradientPacker::Deserialize(Engine::Gradient& value, const Reader& reader) const {
    // Starts from the gradient's present mode, which stays in force if Read assigns nothing.
    Engine::GradientMode mode = value.mode();
    reader.Read("mode", mode);
    value.SetMode(mode);
    const auto alphaTimes = reader.ReadCollection<float>("alphaTime").ToVector();
    const auto alphas = reader.ReadCollection<float>("alphaValue").ToVector();
    const auto colorTimes = reader.ReadCollection<float>("colorTime").ToVector();
    const auto colors = reader.ReadCollection<Engine::Color>("colorValue").ToVector();
    std::vector<Engine::GradientColorKey> colorKeys;
    // Pairs times and values by index and stops at the shorter list: three times with two colors
    // give two keys, and the third time is dropped.
    for (std::size_t index = 0; index < colorTimes.size() && index < colors.size(); ++index)
        colorKeys.push_back({colors[index], colorTimes[index]});
    std::vector<Engine::GradientAlphaKey> alphaKeys;
    for (std::size_t index = 0; index < alphaTimes.size() && index < alphas.size(); ++index)
        alphaKeys.push_back({alphas[index], alphaTimes[index]});
    // Handed over once both lists are complete, so an exception while reading the lists leaves the
    // old keys in place.
    value.SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

} // namespace Korvane::Serialization
