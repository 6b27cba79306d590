#pragma once

#include "game/board/levels/LevelScriptBase.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

/// The script class of every level of the game: a level of a world, in the catalogue's order.
class LevelScriptOrdered : public LevelScriptBase {
public:
    /// The world the level belongs to ("world").
    std::string worldName;
    /// Written, never read ("path").
    std::string path;

    /// "<world>/<localization key>".
    std::string LocalizationPath() const override { return worldName + "/" + localizationKey; }
    /// "<order>. <name>".
    std::string ToString() const override;
    /// Shows the level number on the "LevelNumber" labels and 0 on the "Score" labels.
    void OnSelect() const;

    /// "world", "path", then the base keys.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// "world", then the base keys.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// The level catalogue: every level script in header form.
class LevelScriptOrderedPreviews final : public Korvane::Serialization::ISerializable {
public:
    /// The catalogue's file within the content folder.
    static constexpr std::string_view path = "LevelScriptOrdered/LevelsPreview.ks";

    /// The scripts in catalogue order.
    std::vector<std::shared_ptr<LevelScriptOrdered>> scripts;

    /// Writes "scripts", each in header form.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "scripts" and marks every one as a preview.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
