#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/localization/Language.h"
#include "framework/serialization/text/ISerializable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Localizations {

/// One language's table of texts by localization key, read from "Languages/<language>.ks".
class LanguageContent : public Serialization::ISerializable {
public:
    /// The language list's file name.
    static constexpr std::string_view iniFileName = "list.ks";

    /// The text of the key, or the key itself when the table lacks it.
    std::string operator[](std::string_view key) const;
    /// Adds or replaces the text of a key.
    void Set(std::string key, std::string text);
    /// Whether the table has the key.
    bool HasKey(std::string_view key) const;
    /// The language the table was loaded for.
    Language language = Language::Unknown;

    /// A routine that reads the language list and hands the shipped languages to the callback, in list order.
    static Enumerator GetSupportedLanguagesProgess(std::function<void(std::vector<Language>)> callback);
    /// The shipped languages, read at once; empty for a missing list.
    static std::vector<Language> GetSupportedLanguages();
    /// Only in the development editor; logs an error elsewhere.
    static void SetSupportedLanguages(const std::vector<Language>& languages);
    /// A routine that reads a language's file and hands the table to the callback when there is one.
    static Enumerator LoadProcess(Language language, std::function<void(std::shared_ptr<LanguageContent>)> callback,
                                  bool createNew);
    /// The table of a language, read at once.
    static std::shared_ptr<LanguageContent> LoadFast(Language language, bool createNew);
    /// The table of a text; for an empty text an empty table when createNew is set, else none.
    static std::shared_ptr<LanguageContent> Load(std::string_view text, Language language, bool createNew);
    /// A table in which every key maps to itself.
    static std::shared_ptr<LanguageContent> CreateEmpty(const std::vector<std::string>& keys = {});
    /// A table with the given pairs.
    static std::shared_ptr<LanguageContent> Create(std::map<std::string, std::string> content);
    /// The names of a language list text, trimmed and parsed; names that do not parse are dropped.
    static std::vector<Language> ParseList(std::string_view list);

    /// The key/text pairs.
    auto begin() const { return content.begin(); }
    auto end() const { return content.end(); }

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

private:
    std::map<std::string, std::string, std::less<>> content;
};

} // namespace Korvane::Localizations
