#pragma once

#include "framework/core/entities/GameEntity.h"
#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class Transform;
} // namespace Engine

namespace KMatchThree::Core {
class FieldRectController;
} // namespace KMatchThree::Core

class DialogueBox;

namespace Korvane::Dialogues {

class Character;
class SpeachBubble;

/// The run's tutorial dialogue: the characters at the screen's side anchors, the speech bubble and the
/// dialogue box it shows. While it is in the level space the board areas keep their message layout.
/// One routine at a time acts on it (Act); the others wait a frame at a time.
class Dialogue : public GameEntity {
public:
    /// Where a character stands.
    enum class Side : std::int32_t { Left = 0, Right = 1, LeftBack = 2, RightBack = 3 };
    /// Where the dialogue box stands.
    enum class BoxSide : std::int32_t { Down = 0, Center = 1, Up = 2 };

    /// The standing characters by side.
    std::map<Side, std::shared_ptr<Character>> characters;
    /// The shown bubble, or none.
    std::shared_ptr<SpeachBubble> bubble;
    /// The shown box, or none.
    std::shared_ptr<DialogueBox> dialogueBox;
    /// The board areas' controller, once caught.
    std::shared_ptr<KMatchThree::Core::FieldRectController> fieldRectController;
    /// A routine acts on the dialogue.
    bool acting = false;
    /// The dialogue goes at the end of the current node.
    bool CanKill = false;

    /// Marks the dialogue acting; throws "It already acting!" when it is.
    Dialogue& Act();
    /// Ends acting.
    virtual void Dispose();
    /// Whether a routine acts on it.
    bool IsActing() const { return acting; }
    /// Kills the dialogue when CanKill is set.
    void Release();

    /// Shows the named character template at the side (see the source for the swap rules).
    Enumerator Show(Side side, std::string characterName);
    /// Hides the side's character, its bubble first.
    Enumerator Hide(Side side);
    /// Hides the box and the bubble, then says the text in a new bubble for the side's character.
    Enumerator Say(Side side, std::string text);
    /// Hides the bubble.
    Enumerator HideBubble();
    /// Hides the box.
    Enumerator HideBox();
    /// Opens the box and waits for its next or done button, the guided swap's end or nothing.
    Enumerator DialogueBoxOpen(BoxSide side, std::string text, bool enableSkip, bool enableNext, bool enableDone,
                               bool checkEndSwap);
    /// Hides the box on the global routine core and returns at once.
    void HideBySwap();
    /// Shows the tap-to-continue button and waits for its click.
    Enumerator TapToContinue();
    /// Hides the bubble, the box and every character, each step waited for.
    Enumerator Clear();

    /// The language key of a dialogue text: "dialogue/" + key.
    static std::string GetFullLocalizationKey(const std::string& key);
    /// The name of a side as the anchors' tags spell it.
    static std::string SideName(Side side);
    /// The name of a box side as the anchors' tags spell it.
    static std::string BoxSideName(BoxSide side);
    /// The first live transform tagged "Character." + name.
    static std::shared_ptr<Engine::Transform> GetParent(const std::string& name);
    /// GetParent of the side's name.
    static std::shared_ptr<Engine::Transform> GetParent(Side side) { return GetParent(SideName(side)); }
    /// The first live transform tagged "DialogBox." + name.
    static std::shared_ptr<Engine::Transform> GetBoxParent(const std::string& name);
    /// The tag of the tap-to-continue button's behaviour id.
    static constexpr const char* tapToContinueID = "Dialogue.TapToContinue";

    /// Re-links the characters and the bubble to their anchors.
    void Refresh();
    /// Enters the space: the anchors take their hidden pose and the board areas make room.
    void OnAddToSpace(const std::shared_ptr<Spaces::Space>& target) override;
    /// Leaves the space: the board areas go back and every character goes.
    void OnRemoveFromSpace(const std::shared_ptr<Spaces::Space>& target) override;

private:
    Enumerator AnimateRects(bool state);
    Enumerator RemoveCharacterAt(Side side);
    Event<>::Token resizeToken{};
    bool resizeSubscribed = false;
};

} // namespace Korvane::Dialogues
