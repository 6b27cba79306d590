/*
 * Turns a template into a label's text by replacing each known placeholder with its stored value
 * or a reference value. The template is scanned for placeholder words at initialisation and at
 * each enabling, and new words join one list of name and value pairs. GetText walks that list, not
 * the template, so a word missing from it stays on screen with its braces. Set changes the list
 * and leaves the rewrite to the base class's next Update. Before each write to a label the base
 * class calls PrepareLabel, which picks the font from the entries per language.
 */
#include "framework/ui/labels/LabelFormat.h"

#include "engine/platform/Debug.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/labels/ReferenceValues.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Korvane::UI {
namespace {

// Compares ASCII ranges directly, so the result does not depend on the locale and the bytes of
// multi-byte characters do not count. '@' is accepted so that reference placeholders are found
// too.
bool IsWordCharacter(char letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') ||
           letter == '_' || letter == '@';
}

// The search resumes behind the inserted text, so a value holding its own placeholder is not
// expanded again: "{a}" replaced with "{a}!" ends after one step. An empty search text would match
// everywhere and never finish, hence the early return.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string LabelFormat::Format() const {
    if (!localized) return format;
    return Localizations::Localization::localized(localizationKey);
}

// None has two meanings here: the name is unknown, or it was stored without a value.
std::optional<std::string> LabelFormat::Get(std::string_view name) const {
    const auto found =
        std::find_if(values.begin(), values.end(), [name](const auto& entry) { return entry.first == name; });
    return found == values.end() ? std::nullopt : found->second;
}

void LabelFormat::Set(std::string_view name, std::optional<std::string> value) {
    const auto found =
        std::find_if(values.begin(), values.end(), [name](const auto& entry) { return entry.first == name; });
    if (found == values.end())
        values.emplace_back(std::string(name), std::move(value));
    else
        found->second = std::move(value);
    SetDirty();
}

std::string LabelFormat::GetText() {
    std::string text = Format();
    // Line breaks are replaced before the values go in, so "[nl]" inside a value stays as written.
    ReplaceAll(text, "[nl]", "\n");
    // Values go in one after another in list order, so a value containing "{b}" is expanded as
    // well when b stands later in the list.
    for (const auto& [name, value] : values) {
        // For "{@Lives}" the entry is named "@Lives" and the provider "Lives" is asked at each
        // call; a value stored through Set under "@Lives" is not shown.
        const std::string shown = !name.empty() && name.front() == '@' ? ReferenceValues::GetText(name.substr(1))
                                                                       : value.value_or(std::string());
        ReplaceAll(text, "{" + name + "}", shown);
    }
    return text;
}

std::vector<std::string> LabelFormat::GetLocalizationKeys() const {
    if (!localized) return {};
    return {localizationKey};
}

void LabelFormat::SetFontData(Localizations::Language language) {
    const bool known = std::any_of(font_data.begin(), font_data.end(),
                                   [language](const FontData& entry) { return entry.language == language; });
    if (!known) font_data.push_back({0, language});
}

std::int32_t LabelFormat::GetFontDataIdx(Localizations::Language language) const {
    for (std::size_t index = 0; index < font_data.size(); ++index)
        if (font_data[index].language == language) return static_cast<std::int32_t>(index);
    return 0;
}

// The first entry for the language wins. A result of 0 may also be a chosen index, so PrepareLabel
// looks for an entry itself before calling this.
std::int32_t LabelFormat::GetFontIdx() const {
    const auto language = Localizations::Localization::language();
    for (const FontData& entry : font_data)
        if (entry.language == language) return entry.font_idx;
    return 0;
}

void LabelFormat::PrepareLabel(Engine::UI::Label& label) {
    // A label without an entry for the language keeps the font its template chose.
    const auto language = Localizations::Localization::language();
    const bool hasEntry = std::any_of(font_data.begin(), font_data.end(),
                                      [language](const FontData& entry) { return entry.language == language; });
    // Before the localization's launch there is no font list to choose from.
    if (!hasEntry || Localizations::Localization::fonts().empty()) return;
    // When GetFont throws std::out_of_range only the font choice is lost: the error is logged and
    // SetText still writes the text.
    try {
        if (auto font = Localizations::Localization::GetFont(GetFontIdx())) label.SetFont(std::move(font));
    } catch (const std::out_of_range& error) {
        const auto object = gameObject();
        Engine::Debug::LogError("LabelFormat on " + (object ? object->name() : std::string("?")) + " (" +
                                std::string(Localizations::ToName(language)) + "): " + error.what());
    }
}

std::vector<std::string> LabelFormat::Placeholders(std::string_view text) {
    std::vector<std::string> words;
    // The search goes on one character after each brace, so a stray one does not hide a later
    // word: "{a{b}" yields only "b", and "{}" yields nothing.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && IsWordCharacter(text[end])) ++end;
        if (end > open + 1 && end < text.size() && text[end] == '}')
            words.emplace_back(text.substr(open + 1, end - open - 1));
    }
    return words;
}

void LabelFormat::SetFields(const Engine::FieldValues& fields) {
    LabelTextProviderBehaviour::SetFields(fields);
    localized = fields.Bool("localized", localized);
    format = fields.Text("format", format);
    localizationKey = fields.Text("localizationKey", localizationKey);
    const std::vector<std::string> entries = fields.List("font_data");
    // An empty list keeps the entries already present; any other list replaces them all, even when
    // none of its lines can be read.
    if (entries.empty()) return;
    font_data.clear();
    for (const std::string& entry : entries) {
        // Without '=' the whole entry is taken as the language and the index is none, so the entry
        // is reported and skipped.
        const std::size_t split = entry.find('=');
        const auto language = Localizations::ParseLanguage(std::string_view(entry).substr(0, split));
        const auto index = split == std::string::npos
                               ? std::nullopt
                               : Engine::FieldValues::ParseInt(std::string_view(entry).substr(split + 1));
        if (!language || !index) {
            Engine::Debug::LogError("LabelFormat: the font entry \"" + entry + "\" is not \"Language=index\"");
            continue;
        }
        font_data.push_back({*index, *language});
    }
}

void LabelFormat::OnInitialize() {
    LabelTextProviderBehaviour::OnInitialize();
    AddPlaceholders();
}

// The words must be listed before the base class runs, because its OnEnable writes the text at
// once. Scanning again picks up words of a template that changed since initialisation.
void LabelFormat::OnEnable() {
    AddPlaceholders();
    LabelTextProviderBehaviour::OnEnable();
}

void LabelFormat::AddPlaceholders() {
    for (const std::string& word : Placeholders(Format()))
        if (!Get(word) &&
            std::none_of(values.begin(), values.end(), [&word](const auto& entry) { return entry.first == word; }))
            values.emplace_back(word, word);
}

} // namespace Korvane::UI
