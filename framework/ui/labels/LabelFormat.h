#pragma once

#include "framework/serialization/localization/ILocalized.h"
#include "framework/serialization/localization/Language.h"
#include "framework/ui/labels/LabelTextProviderBehaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::UI {

/// A label text made from a template, plain or from the localization table, in which each
/// placeholder "{word}" shows the value code set for it, or, for "{@Name}", the reference value
/// Name; "[nl]" is a line break. A placeholder code never set shows its own name.
class LabelFormat : public LabelTextProviderBehaviour, public Localizations::ILocalizedComponent {
public:
    /// A font choice for one language.
    struct FontData {
        std::int32_t font_idx = 0;
        Localizations::Language language = Localizations::Language::Unknown;
    };

    /// The template is a localization key.
    bool localized = false;
    /// The template when not localized.
    std::string format;
    /// The key of the template when localized.
    std::string localizationKey;
    /// Font choices per language.
    std::vector<FontData> font_data;

    /// The template: the localized text of the key when localized (the key itself without a
    /// table), else the plain template.
    std::string Format() const;
    /// The placeholder's value, or none.
    std::optional<std::string> Get(std::string_view name) const;
    /// Stores the placeholder's value (none removes its occurrences) and marks the label dirty.
    void Set(std::string_view name, std::optional<std::string> value);
    /// The formatted text.
    std::string GetText() override;
    /// The key when localized, nothing otherwise.
    std::vector<std::string> GetLocalizationKeys() const override;
    /// Adds a font entry with index 0 for the language unless one exists.
    void SetFontData(Localizations::Language language);
    /// The position of the language's entry in font_data; 0 when there is none.
    std::int32_t GetFontDataIdx(Localizations::Language language) const;
    /// The font index for the current language; 0 when there is none.
    std::int32_t GetFontIdx() const;
    /// The placeholders and their values, in the order they were first met.
    const std::vector<std::pair<std::string, std::optional<std::string>>>& dictionary() const { return values; }
    /// Every placeholder word of a template, in order (repeats included).
    static std::vector<std::string> Placeholders(std::string_view text);

    /// Reads "localized", "format", "localizationKey" and "font_data" (a list of "Language=font index")
    /// besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
    void OnEnable() override;
    /// Gives the label the localization's font of its entry for the current language.
    void PrepareLabel(Engine::UI::Label& label) override;

private:
    void AddPlaceholders();
    std::vector<std::pair<std::string, std::optional<std::string>>> values;
};

} // namespace Korvane::UI
