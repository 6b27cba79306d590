/*
 * Keeps a smoothed frame time that Update feeds and GetLabel formats as a coloured on-screen
 * label, using the font divisor that Start settles.
 */
#include "framework/debug/fps/FPS_Check.h"

#include "engine/display/Screen.h"
#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"

#include <charconv>

namespace {

// to_chars ignores the locale and writes no terminating zero, so the string's end comes from
// result.ptr.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

} // namespace

FPS_Check::Label FPS_Check::GetLabel(int screenWidth, int screenHeight) const {
    Label label;
    label.width = screenWidth;
    // Multiplying before dividing loses less to truncation: 1080 gives 2160 / 100 = 21, not 20.
    label.height = screenHeight * 2 / 100;
    // Before Start a zero divisor would fault; the overlay draws only once started, with 50 by then.
    label.fontSize = fFont_Size != 0 ? screenHeight * 2 / fFont_Size : 0;
    label.color = Engine::Color(Red, Green, Blue, 1);
    label.text = Fixed(deltaTime * 1000.0f, 1) + " ms (" + Fixed(1.0f / deltaTime, 0) + " fps)";
    return label;
}

FPS_Check::Label FPS_Check::GetLabel() const { return GetLabel(Engine::Screen::width(), Engine::Screen::height()); }

void FPS_Check::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    fFont_Size = fields.Int("fFont_Size", fFont_Size);
    Red = fields.Float("Red", Red);
    Green = fields.Float("Green", Green);
    Blue = fields.Float("Blue", Blue);
}

void FPS_Check::Start() {
    if (fFont_Size == 0) fFont_Size = 50;
}

// Moves a tenth of the way to the newest frame time: from 0, two 0.02 s frames give 0.002, then
// 0.0038.
void FPS_Check::Update() { deltaTime += (Engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f; }
