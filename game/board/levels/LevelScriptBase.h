#pragma once

#include "engine/math/Vector.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/flow/graphs/NodeSystem.h"
#include "game/board/levels/LevelStars.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace KMatchThree::Core {

class ContentInfo;
class Level;
class LevelColorSettings;

/// How hard a level is.
enum class LevelDifficulty : std::int32_t { Normal = 0, Hard = 1, SuperHard = 2 };

/// The background shown behind a level's field: a location picture's template name and a height in it.
struct LevelBackgroundInfo {
    std::string name;
    float offset = 0;
};

/// A level: its node graph, which runs the level, with a header (number, ID, name, stars, colours,
/// difficulty) and the level-wide content records. Read in header form from the level catalogue
/// and completely from its level file.
class LevelScriptBase : public Korvane::Nodes::NodeSystem {
public:
    /// The message of a level that has no level file to read.
    static constexpr std::string_view noRawDataError = "The design doesn't have raw data for loading";

    /// While set, writing gives the header only. Not stored.
    bool preloadMode = false;
    /// The background behind the field; not stored in level files.
    LevelBackgroundInfo background;
    /// The score thresholds of the stars.
    std::shared_ptr<LevelStars> stars = std::make_shared<LevelStars>();
    /// The level-wide content records (the move limitation, level booster sets).
    std::vector<std::shared_ptr<ContentInfo>> extensions;
    /// Which and how many colours the level uses; none when the file names none.
    std::shared_ptr<LevelColorSettings> colorSettings;
    /// The level number, from 1; the key of the level's progress.
    std::int32_t order = 0;
    /// The level's ID, which names its level file.
    std::optional<std::string> ID;
    /// The display name; ToString falls back to the class name.
    std::string name;
    /// When set and not empty, the body of plain and mystery chips.
    std::optional<std::string> chipBody;
    /// The localization folder of the level's texts; empty for none.
    std::string localizationKey;
    /// How hard the level is.
    LevelDifficulty difficulty = LevelDifficulty::Normal;
    /// While set, only the header is loaded. Not stored.
    bool preview = false;
    /// The text of the level file between reading and parsing it. Not stored.
    std::optional<std::string> raw;

    /// The localization folder: the localization key here.
    virtual std::string LocalizationPath() const { return localizationKey; }
    /// Whether the level has localized texts.
    virtual bool IsLocalized() const { return !localizationKey.empty(); }
    /// The level-script node base and the basic node.
    std::vector<std::type_index> GetSupportedNodeTypes() const override;

    /// The script of the class the text's "type" names, as a T, read in header form when preview is
    /// set; none (logged) when the text names no readable script class.
    template <class T> static std::shared_ptr<T> Load(std::string_view text, bool preview) {
        return std::dynamic_pointer_cast<T>(LoadScript(text, preview));
    }
    /// The same as a LevelScriptBase.
    static std::shared_ptr<LevelScriptBase> LoadScript(std::string_view text, bool preview);
    /// The test level named by the player preferences "TestScript_ID" and "TestScript_Type", which
    /// are deleted: read completely from its level file. None (logged) when they are not both set,
    /// name no registered script class or an unsafe ID, there is no such file, or the file fails the
    /// level checks (LevelFileCheck).
    static std::shared_ptr<LevelScriptBase> GetTestScript();

    /// A routine that reads the level file of a preview and the whole script from it; a script that
    /// cannot be read or fails the level checks (LevelFileCheck) is logged and stays a preview.
    Korvane::Enumerator LoadCompletely();
    /// Marks the script as a preview.
    void MarkAsPreview() { preview = true; }
    /// Whether only the header is loaded.
    bool IsPreview() const { return preview; }
    /// The level file's name within the content folder: "<class>/level_<ID>.ks"; none for an ID that
    /// is not only letters, digits, "-" and "_".
    std::optional<std::string> LevelFilePath() const;

    /// Puts the script into the context, hands every level-script node the context, then launches
    /// each in node order.
    void Launch(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);
    /// Ends the run of that context for every level-script node: the script outlives its runs (the level
    /// catalogue keeps it for the next one), so its nodes must not keep a run's context and board alive.
    void Close(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);
    /// The field designs of the graph's build nodes, in node order.
    std::vector<std::shared_ptr<Level>> GetDesigns() const;

    /// The name, or the class name in readable form when it is empty.
    virtual std::string ToString() const;
    /// "Levels/<localization path>/<key>".
    std::string GetFullLocalizationKey(std::string_view key) const;
    /// The localization keys of every localized level of the catalogue.
    static std::vector<std::string> GetLocalizationKeys();

    /// The header keys ("order" to "difficulty"), then, unless preloadMode is set, "chipBody",
    /// "extensions" and the graph.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// The header keys, then, unless preview is set, the rest.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    /// The class name as a person reads it.
    std::string ReadableClassName() const;
};

} // namespace KMatchThree::Core
