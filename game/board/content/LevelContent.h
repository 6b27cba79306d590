#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/core/spaces/SpacePhysicalItem.h"
#include "framework/core/types/KindCast.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/ISerializable.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/events/LevelScriptEvents.h"
#include "game/board/events/PuzzleSimulation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class ContentInfo;
class ContentInfoVariable;
class ILevelGameplay;
class LevelContentAnimator;

/// The base of everything a level run places on or around the board. Nothing is built from scratch:
/// every content is a clone of a prototype of the "LevelContent" catalogue, configured by a content
/// record and entered through the field (or, for level-script extensions, the level space).
class LevelContent : public Korvane::Spaces::SpacePhysicalItem,
                     public Korvane::Serialization::ISerializableID,
                     public IPuzzleSimulationSensitive {
public:
    /// The catalogue of prototypes, a plain file "Data/LevelContent.ks" of the content folder.
    using Catalogue = Korvane::Serialization::Storage<LevelContent>;

    /// The catalogue, read at its first use.
    static Catalogue& storage();
    /// Replaces the catalogue (none: read the shipped file again at the next use), for tools and tests.
    static void SetStorage(std::shared_ptr<Catalogue> catalogue);

    /// The first prototype, in catalogue order, that is a T with exactly this ID; none when there is none.
    template <class T> static std::shared_ptr<T> GetItem(std::string_view id) {
        // The ID is compared first: the catalogue is asked during play, and a cast per prototype cost
        // more than the rest of the look-up.
        for (const auto& item : storage().items())
            if (item && item->contentID == id)
                if (auto typed = std::dynamic_pointer_cast<T>(item)) return typed;
        return nullptr;
    }
    /// The first prototype that is a T; none when there is none.
    template <class T> static std::shared_ptr<T> GetItem() { return storage().GetItem<T>(); }
    /// The first prototype of class T flagged as the default element, else the first T; none without a T.
    template <class T> static std::shared_ptr<T> GetDefault() {
        std::shared_ptr<T> first;
        for (const auto& item : storage().items()) {
            auto typed = Korvane::KindPointerCast<T>(item);
            if (!typed) continue;
            if (typed->IsDefault()) return typed;
            if (!first) first = typed;
        }
        return first;
    }
    /// The prototypes that carry localization keys, for the localization tools.
    static std::vector<std::shared_ptr<LevelContent>> GetKeys();

    /// Asks the device for a short vibration: 0.02 s on Android, a Peek from power 0.7 on iOS, else a Pop.
    static void VibrateWithPower(float power);

    /// The prototype's catalogue ID; a clone keeps it.
    std::string ID() const final { return contentID; }
    /// The same ID without a copy, for the searches that compare it on every cell.
    const std::string& ContentID() const { return contentID; }
    /// Changes the ID.
    void ID(std::string id) final { contentID = std::move(id); }

    /// The clip and sound driver, made when the content enters a space; none before.
    std::shared_ptr<LevelContentAnimator> lcAnimator;
    /// The event hub of the content's field; none for content of the level space.
    std::shared_ptr<LevelEvents> events;
    /// The event hub of the level run.
    std::shared_ptr<LevelScriptEvents> scriptEvents;
    /// The simulation mode the content obeys.
    std::shared_ptr<PuzzleSimulation> simulation;

    /// The field the content is on; none when it is not on a field.
    std::shared_ptr<Field> field() const { return fieldReference.lock(); }
    /// Set by the field when the content enters or leaves it.
    void field(const std::shared_ptr<Field>& value) {
        fieldReference = value;
        NoteInPlaceEdit();
    }
    /// Whether the content is on the given field, which must not be empty; takes no share of either.
    bool IsOnField(const std::shared_ptr<Field>& board) const {
        return !fieldReference.owner_before(board) && !board.owner_before(fieldReference);
    }
    /// A count that moves on whenever the content changes in place what the move search reads of it
    /// besides its life: its colour, its slot's chain and see-through layer, how a swap sets it off,
    /// and the field it is on. A reading of the content holds while the count stays put.
    std::uint64_t InPlaceEdits() const { return inPlaceEdits; }
    /// A count that moves on with every content's colour and every slot's chain and see-through layer.
    static std::uint64_t AnyMatchEdits() { return anyMatchEdits; }
    /// A count that moves on with the InPlaceEdits of every content: while it stays put, so do all of
    /// theirs.
    static std::uint64_t AnyInPlaceEdits() { return anyInPlaceEdits; }

    /// The play mode of the content's field; none while the field has none.
    std::shared_ptr<ILevelGameplay> gameplay() const { return gameplayReference.lock(); }
    /// The play mode as gameplay() finds it, without taking a share of it: for the checks a piece
    /// makes every frame; none while the field has none.
    const ILevelGameplay* playMode() const { return gameplayReference.expired() ? nullptr : gameplayObserved; }

    /// Whether the content is enabled.
    virtual bool visible() const { return enabled(); }
    /// Hides the content on its field's routine core, then kills it.
    virtual void HideAndKill();
    /// A routine: Hiding, then the kill.
    virtual Korvane::Enumerator HidingAndKill();
    /// A routine: plays "Hide", waits for it, then disables the content; ends at once once it is dead.
    virtual Korvane::Enumerator Hiding();
    /// Enables the content and plays its "Awake" clip.
    virtual void Show();
    /// Runs Hiding on the field's routine core when the content is enabled.
    void Hide();
    /// The class that stands for the content's family: slots stack by it, records store it.
    virtual std::type_index GetContentBaseType() const = 0;
    /// Whether the content only shows something and never acts on the board (an effect): such content
    /// draws from a stream of its own, so showing it or not leaves the board's draws as they are.
    virtual bool IsDisplayOnly() const { return false; }
    /// The content variable classes the content accepts: the base class's first, then its own.
    virtual std::vector<std::type_index> GetVariblesTypes() const { return {}; }
    /// Applies one content variable; each class takes the ones it knows and passes on the others.
    virtual void SetupVariable(const Korvane::Serialization::ISerializable& variable);

    /// The accepted variable classes.
    std::vector<std::type_index> GetVariables() const { return GetVariblesTypes(); }
    /// One new variable of each accepted class, in that order; classes that are not content variables are left out.
    std::vector<std::shared_ptr<ContentInfoVariable>> EmitVariables() const;
    /// Applies every variable of the record, in the record's order.
    void ApplyDesign(ContentInfo& info);

    /// Shows the play mode's score popup at the content's position with the points, tinted with the colour.
    void ShowScoreEffect(int points, const ItemColorInfo& colorInfo);

    /// Keeps the mode and hands it to the animator.
    void OnChangeSimulation(const std::shared_ptr<PuzzleSimulation>& mode) override;
    /// Picks up the event hubs and the play mode, makes the body, then the animator.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The spatial enable step; on a living field also the "Awake" clip or its end pose, and the blink.
    void OnEnable() override;
    /// Leaves the field, then the spatial kill step.
    void OnKill() override;
    /// The entity's and the space item's keys, then "ID" again.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads the keys back; "ID" is the first one of that name.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new content of the source's class what Deserialize gives it from the source's text; false for a
    /// source whose text a copy does not reproduce.
    bool CopyFieldsFrom(const LevelContent& from);

    /// The shortest and longest pause, in seconds of space time, between two blinks.
    static constexpr float blinkPauseMin = 2.0f;
    static constexpr float blinkPauseMax = 6.0f;

protected:
    /// Runs a routine on the content's field's routine core; nothing without a living field.
    void RunOnField(Korvane::Enumerator routine);
    /// Moves the content's count of in-place changes on.
    void NoteInPlaceEdit() {
        ++inPlaceEdits;
        ++anyInPlaceEdits;
    }
    /// The same for a change that the board's matching reads too.
    void NoteMatchEdit() {
        NoteInPlaceEdit();
        ++anyMatchEdits;
    }

private:
    Korvane::Enumerator Blink();

    std::string contentID;
    std::weak_ptr<Field> fieldReference;
    std::uint64_t inPlaceEdits = 0;
    static inline std::uint64_t anyMatchEdits = 0;
    static inline std::uint64_t anyInPlaceEdits = 0;
    std::weak_ptr<ILevelGameplay> gameplayReference;
    // The mode the weak reference names, read only while it has not expired.
    const ILevelGameplay* gameplayObserved = nullptr;
};

} // namespace KMatchThree::Core
