/*
 * Chooses the language at launch, loads its table and answers text lookups from it. The mutable
 * state sits in one function-local static that the methods share. OnLaunch hands out the Launch
 * routine, which reads the shipped list, settles the choice, fills the font names and yields to
 * LearnLanguage. That routine stores the choice, swaps the table and then raises the event that
 * tells listeners to read their texts again. Before a table is there, localized gives back the
 * key, so callers need not wait for the launch.
 */
#include "framework/serialization/localization/Localization.h"

#include "engine/platform/Debug.h"
#include "engine/platform/SystemLocale.h"
#include "engine/ui/text/FontLibrary.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/debug/console/QuickCommand.h"
#include "framework/serialization/stores/GameSettings.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace Korvane::Localizations {
namespace {

// The two optional codes are empty until first asked for, and settings stays null until the
// settings store can supply the module. English is the fallback until Launch has seen the shipped
// list.
struct LocalizationState {
    std::optional<std::string> countryCode;
    std::optional<std::string> languageCode;
    std::shared_ptr<LocalizationSettings> settings;
    Language defaultLanguage = Language::English;
    std::shared_ptr<LanguageContent> content;
    std::vector<std::string> fonts;
    Event<> languageLoaded;
};

LocalizationState& State() {
    // Built at the first call, so code running during static initialization of another source file
    // can use it too.
    static LocalizationState state;
    return state;
}

// Keyed by the member name that ToName returns, so value 18 is found as "Hungarian". The views
// point at string literals and therefore never dangle. Mind the close codes: "CS" is
// ChineseSimplified, while Czech is "CZ".
const std::map<std::string_view, std::string_view>& LanguageCodes() {
    static const std::map<std::string_view, std::string_view> codes = {
        {"Afrikaans", "AF"},
        {"Arabic", "AR"},
        {"Basque", "EU"},
        {"Belarusian", "BY"},
        {"Bulgarian", "BG"},
        {"Catalan", "CA"},
        {"ChineseTraditional", "CT"},
        {"ChineseSimplified", "CS"},
        {"Chinese", "ZH"},
        {"Czech", "CZ"},
        {"Danish", "DA"},
        {"Dutch", "NL"},
        {"English", "EN"},
        {"Estonian", "ET"},
        {"Faroese", "FO"},
        {"Finnish", "FI"},
        {"French", "FR"},
        {"German", "DE"},
        {"Greek", "EL"},
        {"Hebrew", "HE"},
        {"Icelandic", "IS"},
        {"Indonesian", "ID"},
        {"Italian", "IT"},
        {"Japanese", "JA"},
        {"Korean", "KO"},
        {"Latvian", "LV"},
        {"Lithuanian", "LT"},
        {"Norwegian", "NO"},
        {"Polish", "PL"},
        {"Portuguese", "PT"},
        {"Romanian", "RO"},
        {"Russian", "RU"},
        {"SerboCroatian", "SH"},
        {"Slovak", "SK"},
        {"Slovenian", "SL"},
        {"Spanish", "ES"},
        {"Swedish", "SV"},
        {"Thai", "TH"},
        {"Turkish", "TR"},
        {"Ukrainian", "UK"},
        {"Vietnamese", "VI"},
        {"Unknown", "Un"},
        {"Hungarian", "HU"},
    };
    return codes;
}

Enumerator Launch() {
    std::vector<Language> shipped;
    // Named first: g++ 12 destroys temporaries inside a co_yield expression twice.
    Enumerator loading = LanguageContent::GetSupportedLanguagesProgess(
        [&shipped](std::vector<Language> languages) { shipped = std::move(languages); });
    co_yield loading;
    // Leaving here keeps the stored language, the table and the fallback as they were; lookups
    // without a table go on showing keys.
    if (shipped.empty()) {
        Engine::Debug::LogError("The language list Languages/list.ks is missing or names no language");
        co_return;
    }
    LocalizationState& state = State();
    // English wins wherever it stands in the list; otherwise the first entry is the fallback, so
    // the order of the list file matters.
    state.defaultLanguage = std::find(shipped.begin(), shipped.end(), Language::English) != shipped.end()
                                ? Language::English
                                : shipped.front();
    Language chosen = Localization::language();
    if (chosen == Language::Unknown) chosen = SystemLanguage();
    // Covers a stored language that is no longer shipped as well as an Unknown device language.
    // With French and German shipped, nothing stored and a Japanese device, the fallback and the
    // choice are both French.
    if (std::find(shipped.begin(), shipped.end(), chosen) == shipped.end()) chosen = state.defaultLanguage;
    // LearnLanguage returns before storing anything when the table is already loaded, so a changed
    // choice is stored here first.
    if (chosen != Localization::language()) Localization::language(chosen);
    // Filled before the table is loaded, so listeners of the language event already find the font
    // names.
    state.fonts = Engine::UI::FontLibrary::Names();
    co_yield Localization::LearnLanguage(chosen);
}

} // namespace

std::shared_ptr<LocalizationSettings> Localization::settings() {
    LocalizationState& state = State();
    // Cached once found. While the store is absent nothing is remembered, so the next call tries
    // again.
    if (!state.settings) {
        if (const auto& store = Serialization::GameSettings::Instance())
            state.settings = store->GetModule<LocalizationSettings>();
    }
    return state.settings;
}

Language Localization::language() {
    const auto module = settings();
    return module ? module->language : Language::Unknown;
}

void Localization::language(Language value) {
    // Without a module the value is dropped, and language() goes on returning Unknown.
    if (const auto module = settings()) {
        module->language = value;
        module->SetDirty();
    }
}

// Refers to the shared slot itself, so a later replacement shows through it. Copy the pointer to
// hold on to one table across a co_yield.
const std::shared_ptr<LanguageContent>& Localization::content() { return State().content; }

void Localization::content(std::shared_ptr<LanguageContent> table) { State().content = std::move(table); }

Language Localization::defaultLanguage() { return State().defaultLanguage; }

std::string Localization::localized(std::string_view key) {
    const auto& table = content();
    return table ? (*table)[key] : std::string(key);
}

Enumerator Localization::LearnLanguage(Language requested) {
    // Compares with the loaded table and not with the stored setting: after a restart the setting
    // can name a language whose table is not loaded yet.
    if (const auto& table = content(); table && table->language == requested) co_return;
    language(requested);
    std::shared_ptr<LanguageContent> loaded;
    // Named first: g++ 12 destroys temporaries inside a co_yield expression twice.
    Enumerator loading = LanguageContent::LoadProcess(
        requested, [&loaded](std::shared_ptr<LanguageContent> table) { loaded = std::move(table); }, true);
    co_yield loading;
    if (loaded) content(std::move(loaded));
    // Raised after the swap, so listeners that look up texts get the new table. An error handed to
    // the lambda is logged and goes no further from there.
    OnLanguageLoaded().InvokeIsolated([](std::exception_ptr error) { Engine::Debug::LogException(error); });
}

std::optional<Enumerator> Localization::OnLaunch() {
    // Callers must test the result: when access is refused there is no routine to run.
    if (!Utilities::OnceAccess::GetAccess("Localization")) return std::nullopt;
    return Launch();
}

std::string Localization::LanguageCode(Language value) {
    const auto& codes = LanguageCodes();
    const auto found = codes.find(ToName(value));
    return found == codes.end() ? "Un" : std::string(found->second);
}

std::string Localization::GetLanguageCode() {
    auto& code = State().languageCode;
    // Later language changes do not alter the cached code. If the first call comes while no
    // settings module is available, "Un" stays until Reset.
    if (!code) code = LanguageCode(language());
    return *code;
}

std::string Localization::GetCountryCode() {
    auto& code = State().countryCode;
    if (!code) code = Engine::SystemLocale::RegionCode3();
    return *code;
}

Event<>& Localization::OnLanguageLoaded() { return State().languageLoaded; }

std::string Localization::ShowLocalization(std::string_view key) {
    // Tested separately because localized would echo the key, which looks the same as a key the
    // table lacks.
    if (!content()) return Console::ConsoleMarkup::Error("No language is loaded");
    return Console::ConsoleMarkup::Alias((*content())[key]);
}

void Localization::RegisterCommands() {
    Console::QuickCommand::Register(Console::QuickCommand("localize", "test", "Show localization for 'test' key"),
                                    Console::QuickMethod::Of("ShowLocalization", &Localization::ShowLocalization));
}

std::vector<std::string> Localization::CollectKeys(const ILocalized& object) { return object.GetLocalizationKeys(); }

const std::vector<std::string>& Localization::fonts() { return State().fonts; }

std::shared_ptr<Engine::Font> Localization::GetFont(std::int32_t index) {
    const auto& names = State().fonts;
    // With three fonts, 0 to 2 are valid while -1 and 3 throw. Before the launch step has filled
    // the list, every index throws.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        throw std::out_of_range("No font at index " + std::to_string(index) + " of " + std::to_string(names.size()) +
                                " fonts");
    return Engine::UI::FontLibrary::Find(names[static_cast<std::size_t>(index)]);
}

// Subscriptions to languageLoaded are kept; the other members go back to their starting values.
void Localization::Reset() {
    LocalizationState& state = State();
    state.fonts.clear();
    state.countryCode.reset();
    state.languageCode.reset();
    state.settings.reset();
    state.defaultLanguage = Language::English;
    state.content.reset();
}

} // namespace Korvane::Localizations
