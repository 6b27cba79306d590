/*
 * Reads language tables and the list of shipped languages from text under "Languages/", and
 * answers key lookups from a loaded table. The routine readers and the immediate readers share the
 * path helpers and parsers; they differ in whether the text arrives through a yielded sub-routine
 * or a direct call. A missing text is turned into an empty one, and ParseList or Load then decides
 * what that means. A filled table comes about through Serializator, which has the text fill the
 * map, after which Load stamps the language on it.
 */
#include "framework/serialization/localization/LanguageContent.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"

#include <cctype>

namespace Korvane::Localizations {
namespace {

using Serialization::TextCatalog;
using Serialization::TextData;

std::string ListPath() { return "Languages/" + std::string(LanguageContent::iniFileName); }
std::string LanguagePath(Language language) { return "Languages/" + std::string(ToName(language)) + ".ks"; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

} // namespace

std::string LanguageContent::operator[](std::string_view key) const {
    // The map compares with std::less<>, so the view is looked up directly without building a
    // temporary std::string.
    const auto found = content.find(key);
    return found == content.end() ? std::string(key) : found->second;
}

void LanguageContent::Set(std::string key, std::string text) {
    content.insert_or_assign(std::move(key), std::move(text));
}

bool LanguageContent::HasKey(std::string_view key) const { return content.find(key) != content.end(); }

std::vector<Language> LanguageContent::ParseList(std::string_view list) {
    std::vector<Language> languages;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // Without a comma the count is npos and substr takes the whole rest. "English, French"
        // gives "English" first, then " French", which Trim shortens to "French".
        const std::string_view name = Trim(list.substr(0, comma));
        if (const auto language = ParseLanguage(name)) languages.push_back(*language);
        // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would never end.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return languages;
}

Enumerator LanguageContent::GetSupportedLanguagesProgess(std::function<void(std::vector<Language>)> callback) {
    // Lives in the coroutine frame, so the reference the lambda captures stays valid while this
    // routine is suspended at co_yield.
    std::optional<std::string> list;
    // Named first: g++ 12 destroys temporaries inside a co_yield expression twice.
    Enumerator loading = TextData::LoadTextProcess(
        ListPath(), [&list](std::optional<std::string> text) { list = std::move(text); }, TextCatalog::StreamingAssets);
    co_yield loading;
    std::vector<Language> languages = ParseList(list ? *list : std::string());
    // "Unknown" is itself a member name and can parse as a language, so it is taken out before the
    // launch step chooses from the list.
    std::erase(languages, Language::Unknown);
    if (callback) callback(std::move(languages));
}

std::vector<Language> LanguageContent::GetSupportedLanguages() {
    const auto list = TextData::LoadText(ListPath(), TextCatalog::StreamingAssets);
    return ParseList(list ? *list : std::string());
}

void LanguageContent::SetSupportedLanguages(const std::vector<Language>&) {
    Engine::Debug::LogError("It works only in Editor mode");
}

Enumerator LanguageContent::LoadProcess(Language language,
                                        std::function<void(std::shared_ptr<LanguageContent>)> callback,
                                        bool createNew) {
    std::optional<std::string> text;
    // Named first: g++ 12 destroys temporaries inside a co_yield expression twice.
    Enumerator loading = TextData::LoadTextProcess(
        LanguagePath(language), [&text](std::optional<std::string> loaded) { text = std::move(loaded); },
        TextCatalog::StreamingAssets);
    co_yield loading;
    // A missing file and an empty one look the same from here on; createNew decides between an
    // empty table and none.
    auto table = Load(text ? *text : std::string(), language, createNew);
    // Without a table the callback is not called at all, so a caller must give its result variable
    // a sensible starting value.
    if (table && callback) callback(std::move(table));
}

std::shared_ptr<LanguageContent> LanguageContent::LoadFast(Language language, bool createNew) {
    const auto text = TextData::LoadText(LanguagePath(language), TextCatalog::StreamingAssets);
    return Load(text ? *text : std::string(), language, createNew);
}

std::shared_ptr<LanguageContent> LanguageContent::Load(std::string_view text, Language language, bool createNew) {
    if (text.empty()) {
        if (!createNew) return nullptr;
        auto table = std::make_shared<LanguageContent>();
        table->language = language;
        return table;
    }
    auto table = std::make_shared<LanguageContent>();
    Serialization::Serializator::FromTextData(*table, text);
    // The serialized form holds the texts alone, so the language comes from the caller.
    // Localization::LearnLanguage compares it to skip a repeated load.
    table->language = language;
    return table;
}

std::shared_ptr<LanguageContent> LanguageContent::CreateEmpty(const std::vector<std::string>& keys) {
    auto table = std::make_shared<LanguageContent>();
    for (const std::string& key : keys) table->Set(key, key);
    return table;
}

std::shared_ptr<LanguageContent> LanguageContent::Create(std::map<std::string, std::string> pairs) {
    auto table = std::make_shared<LanguageContent>();
    // Map keys are const even in a map passed by value, so the key is copied while the text can be
    // moved.
    for (auto& [key, text] : pairs) table->Set(key, std::move(text));
    return table;
}

void LanguageContent::Serialize(Serialization::Writer& writer) const { writer.Write("content", content); }

void LanguageContent::Deserialize(const Serialization::Reader& reader) {
    // Reading into a used table replaces its texts instead of merging with them. Entries without a
    // key are skipped, and if a key comes twice the later text wins.
    content.clear();
    for (const auto& [key, text] : reader.ReadDictionary<std::string>("content"))
        if (key) content.insert_or_assign(*key, text);
}

} // namespace Korvane::Localizations
