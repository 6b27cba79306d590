#pragma once

#include "framework/serialization/localization/LocalizedText.h"
#include "game/gameplay/boosters/Booster.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class LevelGameplay;

/// A booster used during the player's turn: tapped in the booster bar, it becomes active (its popup
/// names it), acts on the board once the player has aimed it, and gives the turn back without a
/// move being counted. At most one is active at a time.
class FieldBooster : public Booster {
public:
    /// The activation state, as flags.
    enum class State : std::int32_t { None = 0, Activated = 1, Deactivating = 2, Working = 3 };

    /// The ID of a list of in-level boosters.
    static constexpr const char* boosterListID = "FieldBoosterList";
    /// The behaviour id of the in-level booster bars.
    static constexpr const char* boosterContainerID = "InGameBoosterContainer";

    /// The activation state.
    State state = State::None;
    /// Name of the booster, shown by the popups.
    Korvane::Localizations::LocalizedText titleText;
    /// Description, shown by the popups and the description panel.
    Korvane::Localizations::LocalizedText descriptionText;
    /// The activation routine runs.
    bool busy = false;

    /// Active and not winding down.
    bool IsActivated() const;
    /// Active or winding down.
    bool IsWorking() const;
    /// Only while the pipeline's current task is the wait task.
    bool CanClick() const;
    /// The tap on the booster's icon: cancels an active booster, offers the buy popup when none is
    /// held, or activates it; ignored outside the wait task.
    void OnClick() override;
    /// Asks an active booster to stop; its popup closes.
    void Deactivate();
    /// The base's look, then the "Selected" clip of a child content animator while activated.
    void SetupBody(const std::shared_ptr<Korvane::UI::VirtualizedScrollItemBody>& body) override;
    /// The base's keys, then titleText and descriptionText.
    std::vector<std::string> GetLocalizationKeys() const override;

    /// Clears the unlimited boosters, enters clones of the offered in-level boosters into the field
    /// and hands them to every booster bar.
    static void FillBoosterLists(const std::shared_ptr<Field>& field);
    /// Hides every icon of every booster bar.
    static void ClearBoosterLists();

    /// The booster keys, then "titleText", "descriptionText".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    /// What the booster does once active.
    virtual Korvane::Enumerator Logic() = 0;
    /// The clean-up after Logic.
    virtual Korvane::Enumerator Deactivation() = 0;
    /// Starts the activation routine unless the booster is working.
    void Activate();
    /// The field's play mode, or none.
    std::shared_ptr<LevelGameplay> Gameplay() const;
    /// Sets or clears a state bit.
    void SetState(State bit, bool value);

private:
    Korvane::Enumerator Activation();
};

} // namespace KMatchThree::Core
