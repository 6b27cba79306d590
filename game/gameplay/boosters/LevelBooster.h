#pragma once

#include "framework/serialization/localization/LocalizedText.h"
#include "game/gameplay/boosters/Booster.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Spaces {
class Space;
} // namespace Korvane::Spaces

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class Slot;

/// A booster chosen on the level-entry panel before the level starts; it acts once, before the first
/// move. The class side keeps the boosters chosen, granted free and unlimited, shared by every run.
class LevelBooster : public Booster {
public:
    /// Chosen and not yet placed, in the order chosen, no duplicates.
    static inline std::vector<std::string> useBoosterIDs;
    /// Chosen for free (a rewarded advert): placed without spending.
    static inline std::vector<std::string> freeBoosterIDs;
    /// Usable without spending for the current level.
    static inline std::vector<std::string> infiniteBoosterIDs;
    /// The wait task may place the chosen boosters now.
    static inline bool enableUseBooster = false;
    /// The ID of a list of pre-level boosters.
    static constexpr const char* boosterListID = "LevelBoosterList";
    /// The ID of a continue button of that list.
    static constexpr const char* waitButtonID = "LevelBoosterContinue";
    /// Fewer plain chips than this delay the placement.
    static constexpr std::size_t minimumEligibleSlots = 5;

    /// Chosen in a booster list.
    bool selected = false;
    /// The level space the clone was added to.
    std::weak_ptr<Korvane::Spaces::Space> puzzleSpace;
    /// Name of the booster.
    Korvane::Localizations::LocalizedText titleText;
    /// Description of the booster.
    Korvane::Localizations::LocalizedText descriptionText;

    /// Chooses or drops an ID; a free choice is also noted as free.
    static void SetUseBooster(const std::string& id, bool use, bool free);
    /// Places the chosen boosters into the level run; true when at least one was placed.
    static bool MakeLevelBooster(const std::shared_ptr<Korvane::Spaces::Space>& space);
    /// Adds every chosen booster to the space at once, without looking at the board.
    static Korvane::Enumerator ShowLevelBoosters(std::shared_ptr<Korvane::Spaces::Space> space);
    /// The slots a pre-level booster may turn into a power-up: not chained, no see-through top layer,
    /// a plain chip on top; in the order of the board's slot registry.
    static std::vector<std::shared_ptr<Slot>> EligibleSlots(const Field& board);

    /// What the booster does once it is in the level space.
    virtual Korvane::Enumerator Logic() = 0;

    /// Toggles the choice, or opens the store when none is held.
    void OnClick() override;
    /// The base's look, then the texts and the chosen mark.
    void SetupBody(const std::shared_ptr<Korvane::UI::VirtualizedScrollItemBody>& body) override;
    /// The base's keys, then titleText and descriptionText.
    std::vector<std::string> GetLocalizationKeys() const override;
    /// Keeps the level space and starts Logic on its routine core.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The booster keys, then "titleText", "descriptionText".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
