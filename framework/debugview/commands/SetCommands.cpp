/*
 * Changes resolution, target frame rate and vertical sync from the console. Execute picks a
 * handler by the first word, and the handler checks the remaining words, applies the setting and
 * returns a one-line routine with the result or an error. The handlers are plain functions and
 * only Print is a coroutine, so a setting is applied during Execute, before the routine is
 * stepped.
 */
#include "framework/debugview/commands/SetCommands.h"

#include "engine/display/Screen.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldValues.h"
#include "framework/debug/console/ConsoleMarkup.h"

#include <array>
#include <utility>

namespace Korvane::Console {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> helpLines{{
    {"resolution default", "change screen resolution to default"},
    {"resolution 480 600", "change screen resolution to 480x600"},
    {"framerate default", "change target FPS to default (60)"},
    {"framerate 20", "change target FPS to 20"},
    {"vsync 1", "change VSycn settings to 1 (variants: 0, 1 or 2)"},
}};

// Takes the line by value, so the coroutine owns the text after its caller has returned.
CommandRoutine Print(std::string line) { co_yield line; }

CommandRoutine SetResolution(int width, int height) {
    Engine::Screen::SetResolution(width, height);
    return Print(
        ConsoleMarkup::Success("Resolution is set to " + std::to_string(width) + "x" + std::to_string(height)));
}

// Accepts either the single word "default" or exactly two integers; both must parse before the
// screen is touched, so a bad height does not apply the width alone.
CommandRoutine Resolution(std::vector<std::string> words, int defaultWidth, int defaultHeight) {
    if (words.size() == 1 && words[0] == "default") return SetResolution(defaultWidth, defaultHeight);
    if (words.size() != 2) return Print(ConsoleMarkup::Error("set resolution 480 600 (example)"));
    const auto width = Engine::FieldValues::ParseInt(words[0]);
    const auto height = Engine::FieldValues::ParseInt(words[1]);
    if (!width || !height) return Print(ConsoleMarkup::Error("Error of parsing. Use only integer values."));
    return SetResolution(*width, *height);
}

CommandRoutine SetFrameRate(int rate) {
    Engine::Application::SetTargetFrameRate(rate);
    // Reports the rate read back from the application rather than the number passed in.
    return Print(
        ConsoleMarkup::Success("Frame rate is set to " + std::to_string(Engine::Application::targetFrameRate())));
}

CommandRoutine FrameRate(std::vector<std::string> words) {
    if (words.size() == 1 && words[0] == "default") return SetFrameRate(60);
    if (words.size() != 1) return Print(ConsoleMarkup::Error("set framerate 30 (example)"));
    const auto rate = Engine::FieldValues::ParseInt(words[0]);
    if (!rate) return Print(ConsoleMarkup::Error("Error of parsing. Use only integer values."));
    return SetFrameRate(*rate);
}

CommandRoutine VSync(std::vector<std::string> words) {
    if (words.size() != 1) return Print(ConsoleMarkup::Error("set vsync 1 (example)"));
    const auto count = Engine::FieldValues::ParseInt(words[0]);
    if (!count) return Print(ConsoleMarkup::Error("Error of parsing. Use only 0, 1 and 2 values."));
    // Numbers outside 0 to 2 are moved to the nearest limit instead of refused: 5 becomes 2 and -1
    // becomes 0. The message shows the clamped number.
    const int clamped = *count < 0 ? 0 : (*count > 2 ? 2 : *count);
    Engine::Application::SetVSyncCount(clamped);
    return Print(ConsoleMarkup::Success("VSync is set to " + std::to_string(clamped)));
}

} // namespace

// The default resolution is the screen size at construction, so it has to be built before anything
// changes the resolution; later changes do not move it.
SetCommands::SetCommands() : defaultWidth(Engine::Screen::width()), defaultHeight(Engine::Screen::height()) {
    sublogics.emplace("resolution", [this](std::vector<std::string> words) {
        return Resolution(std::move(words), defaultWidth, defaultHeight);
    });
    sublogics.emplace("framerate", [](std::vector<std::string> words) { return FrameRate(std::move(words)); });
    sublogics.emplace("vsync", [](std::vector<std::string> words) { return VSync(std::move(words)); });
}

CommandRoutine SetCommands::Execute(std::vector<std::string> arguments) {
    // An empty routine has no frame, so its MoveNext returns false at once and nothing is printed.
    if (arguments.empty()) return {};
    const auto found = sublogics.find(arguments.front());
    if (found == sublogics.end()) return {};
    return found->second(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
}

std::optional<std::string> SetCommands::Help() const {
    std::string text;
    // Each table entry gets the command name in front, giving lines such as "set vsync 1 - ...".
    for (const auto& [example, description] : helpLines) {
        if (!text.empty()) text += '\n';
        text += GetName() + " " + std::string(example) + " - " + std::string(description);
    }
    return text;
}

} // namespace Korvane::Console
