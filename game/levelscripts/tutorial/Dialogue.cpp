/*
 * Stages tutorial conversations on tagged scene anchors: characters on four sides, plus a speech
 * bubble or a dialogue box, where opening either first hides both. The routines are coroutines
 * that yield a nested Enumerator to wait for it, so members can change during a wait and pointers
 * are copied or moved out beforehand. Waits for the player end on a click or
 * PuzzleRun::skipTutorial, and on PuzzleRun::swapHelpEnd where the caller asks for it. Joining a
 * space also starts a search for its FieldRectController, whose message state is switched on when
 * found and off at removal; the acting flag keeps those two switches from overlapping.
 */
#include "game/levelscripts/tutorial/Dialogue.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Label.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/App.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/board/placement/FieldRectController.h"
#include "game/board/run/PuzzleRun.h"
#include "game/levelscripts/tutorial/DialogueViews.h"

#include <stdexcept>
#include <vector>

namespace Korvane::Dialogues {
namespace {

using KMatchThree::Core::PuzzleRun;

constexpr Dialogue::Side allSides[] = {Dialogue::Side::Left, Dialogue::Side::Right, Dialogue::Side::LeftBack,
                                       Dialogue::Side::RightBack};

// Passes over dead objects still listed under the tag. Callers take nullptr as having no place to
// show anything and give up quietly.
std::shared_ptr<Engine::Transform> FirstTagged(const std::string& tag) {
    for (const auto& object : Utilities::ObjectTag::GetAll(tag))
        if (object && object->IsAlive()) return object->transform();
    return nullptr;
}

std::shared_ptr<ContentAnimator> AnimatorOf(const std::shared_ptr<Engine::Transform>& anchor) {
    const auto object = anchor ? anchor->gameObject() : nullptr;
    return object ? object->GetComponent<ContentAnimator>() : nullptr;
}

std::string ReplaceLineBreaks(std::string text) {
    static const std::string mark = "[nl]";
    // The search resumes one past the inserted newline. In "a[nl][nl]b" the first mark at 1
    // shrinks to one character, so the second now starts at 2, just where the search goes on.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        text.replace(at, mark.size(), "\n");
    return text;
}

// Waits for one of the buttons' clicks, a skip, or (when asked) the guided swap's end; a click ends the
// guided swap too when the box was opened to wait for it.
Enumerator WaitButtons(std::vector<std::shared_ptr<Button>> buttons, bool checkEndSwap) {
    const auto clicked = std::make_shared<bool>(false);
    // Keeps each button alive together with its token, so the handler can still be removed after
    // the wait.
    std::vector<std::pair<std::shared_ptr<Button>, Event<>::Token>> tokens;
    for (const auto& button : buttons)
        if (button)
            tokens.emplace_back(button, button->onClick.Add([clicked, checkEndSwap] {
                if (checkEndSwap) PuzzleRun::swapHelpEnd = true;
                *clicked = true;
            }));
    // Removal sits in a destructor so that it also happens when the coroutine is destroyed in
    // mid-wait, not just when the loop ends. It must be declared after tokens, which it refers to,
    // so that it is destroyed before them.
    struct Unsubscribe {
        std::vector<std::pair<std::shared_ptr<Button>, Event<>::Token>>& tokens;
        ~Unsubscribe() {
            for (const auto& [button, token] : tokens) button->onClick.Remove(token);
        }
    } unsubscribe{tokens};
    while (!*clicked && !PuzzleRun::skipTutorial && !(checkEndSwap && PuzzleRun::swapHelpEnd)) co_yield nullptr;
}

} // namespace

// A second Act before Dispose throws. AnimateRects keeps clear of that by not suspending between
// seeing the flag down and calling this.
Dialogue& Dialogue::Act() {
    if (acting) throw std::logic_error("It already acting!");
    acting = true;
    return *this;
}

void Dialogue::Dispose() { acting = false; }

// Has no effect until CanKill is set, which DialogueBoxOpen does once the wait on its done buttons
// has ended.
void Dialogue::Release() {
    if (CanKill) Kill();
}

std::string Dialogue::GetFullLocalizationKey(const std::string& key) { return "dialogue/" + key; }

// These names become part of the scene tags, such as "Character.LeftBack", so changing one breaks
// the lookup of its anchor.
std::string Dialogue::SideName(Side side) {
    switch (side) {
    case Side::Left:
        return "Left";
    case Side::Right:
        return "Right";
    case Side::LeftBack:
        return "LeftBack";
    case Side::RightBack:
        return "RightBack";
    }
    return {};
}

std::string Dialogue::BoxSideName(BoxSide side) {
    switch (side) {
    case BoxSide::Down:
        return "Down";
    case BoxSide::Center:
        return "Center";
    case BoxSide::Up:
        return "Up";
    }
    return {};
}

// Serves the bubble too: Say passes "Bubble", which looks for the tag "Character.Bubble".
std::shared_ptr<Engine::Transform> Dialogue::GetParent(const std::string& name) {
    return FirstTagged("Character." + name);
}

std::shared_ptr<Engine::Transform> Dialogue::GetBoxParent(const std::string& name) {
    return FirstTagged("DialogBox." + name);
}

// Takes the character away at once, without the Hide clip. An open bubble stays but loses its
// speaker, so it does not keep pointing at a killed character.
Enumerator Dialogue::RemoveCharacterAt(Side side) {
    const auto found = characters.find(side);
    if (found == characters.end()) co_return;
    const auto standing = found->second;
    characters.erase(found);
    if (bubble && bubble->character == standing) bubble->character.reset();
    if (standing) standing->Kill();
}

// A different character on the side leaves with its Hide clip before the new one enters with Show;
// the same one is replaced on the spot without clips. The old character goes before the prefab and
// anchor are checked, so a failed lookup leaves the side empty.
Enumerator Dialogue::Show(Side side, std::string characterName) {
    const auto prefab = ContentManager::AssetManager::GetPrefab<Character>(characterName);
    bool playShow = true;
    if (const auto standing = characters.find(side); standing != characters.end()) {
        // Identity is the characterID, not the prefab name: two prefabs sharing an ID count as one
        // character.
        if (prefab && standing->second && prefab->characterID != standing->second->characterID) {
            Enumerator hide = Hide(side);
            co_yield hide;
        } else {
            Enumerator remove = RemoveCharacterAt(side);
            co_yield remove;
            // The Show clip belongs to the anchor, which the earlier character has already brought
            // in, so it is not played again.
            playShow = false;
        }
    }
    const auto anchor = GetParent(side);
    if (!prefab || !anchor) co_return;
    const auto character = ContentManager::AssetManager::Emit<Character>(characterName, context());
    if (!character) co_return;
    // Recorded before the waits below, so that Hide, Clear and Refresh already find the character
    // during them.
    characters[side] = character;
    character->Link(anchor);
    while (UI::Page::IsAnimating()) co_yield nullptr;
    if (!playShow) co_return;
    Enumerator show = PlayClip(AnimatorOf(anchor), "Show");
    co_yield show;
}

Enumerator Dialogue::Hide(Side side) {
    const auto found = characters.find(side);
    if (found == characters.end()) co_return;
    // Copied out because the map may change during the waits below and leave the iterator invalid.
    const auto standing = found->second;
    // A speaker's bubble goes before the speaker does; bubbles of other characters are left alone.
    if (bubble && standing && bubble->character == standing) {
        Enumerator hideBubble = HideBubble();
        co_yield hideBubble;
    }
    Enumerator hide = PlayClip(AnimatorOf(standing ? standing->parent : nullptr), "Hide");
    co_yield hide;
    if (standing) standing->Kill();
    // Another routine may have put a new character there in the meantime.
    if (const auto now = characters.find(side); now != characters.end() && now->second == standing)
        characters.erase(now);
}

Enumerator Dialogue::Say(Side side, std::string text) {
    Enumerator hideBox = HideBox();
    co_yield hideBox;
    Enumerator hideBubble = HideBubble();
    co_yield hideBubble;
    const auto anchor = GetParent("Bubble");
    if (!anchor) co_return;
    const auto shown = ContentManager::AssetManager::Emit<SpeachBubble>(std::string(), context());
    if (!shown) co_return;
    // Stored before the Show wait, so HideBubble can already take it down; the local copy keeps it
    // alive until this routine ends.
    bubble = shown;
    shown->Link(anchor);
    if (shown->label) shown->label->SetText(text);
    // With nobody on the side the bubble has no speaker, and hiding a side will then not take it
    // away.
    const auto speaker = characters.find(side);
    shown->character = speaker != characters.end() ? speaker->second : nullptr;
    Enumerator show = shown->Show();
    co_yield show;
}

Enumerator Dialogue::HideBubble() {
    if (!bubble) co_return;
    // Emptied before the wait, so a second call meanwhile returns at once and a bubble opened in
    // the meantime is not touched. HideBox works the same way.
    const auto shown = std::move(bubble);
    bubble.reset();
    Enumerator hide = shown->Hide();
    co_yield hide;
}

Enumerator Dialogue::HideBox() {
    if (!dialogueBox) co_return;
    const auto shown = std::move(dialogueBox);
    dialogueBox.reset();
    Enumerator hide = shown->Hide();
    co_yield hide;
}

// The next buttons take precedence over the done buttons: with both enabled, only next is waited
// for and nothing is cleared. With neither, the routine waits for the guided swap if checkEndSwap
// is set, and otherwise returns once the box is shown. Except after done, the box stays open until
// something hides it.
Enumerator Dialogue::DialogueBoxOpen(BoxSide side, std::string text, bool enableSkip, bool enableNext, bool enableDone,
                                     bool checkEndSwap) {
    Enumerator hideBubble = HideBubble();
    co_yield hideBubble;
    Enumerator hideBox = HideBox();
    co_yield hideBox;
    const auto anchor = GetBoxParent(BoxSideName(side));
    if (!anchor) co_return;
    const auto box = ContentManager::AssetManager::Emit<DialogueBox>(std::string(), context());
    if (!box) co_return;
    dialogueBox = box;
    box->Link(anchor);
    // Only the box turns "[nl]" into line breaks; Say passes its text on unchanged.
    if (box->label) box->label->SetText(ReplaceLineBreaks(text));
    box->SetButton(side != BoxSide::Down, enableSkip, enableNext, enableDone);
    Enumerator show = box->Show();
    co_yield show;
    if (enableNext) {
        // Either of the two buttons ends the wait, as does a skip.
        Enumerator wait = WaitButtons({box->nextButton, box->nextButton_Down}, checkEndSwap);
        co_yield wait;
    } else if (enableDone) {
        Enumerator wait = WaitButtons({box->doneButton, box->doneButton_Down}, checkEndSwap);
        co_yield wait;
        // Set before the clearing waits, so a Release arriving during them already kills the
        // dialogue. A skip or the awaited swap end leads here as well as a click.
        CanKill = true;
        Enumerator clear = Clear();
        co_yield clear;
    } else if (checkEndSwap) {
        while (!PuzzleRun::skipTutorial && !PuzzleRun::swapHelpEnd) co_yield nullptr;
    }
}

// Callable from outside a coroutine: the hiding runs on the global routine core and the caller
// does not wait for it.
void Dialogue::HideBySwap() {
    Enumerator hide = HideBox();
    Coroutines::GlobalCoroutine::Run(std::move(hide));
}

Enumerator Dialogue::TapToContinue() {
    const auto button = Behaviour::GetByID<Button>(tapToContinueID);
    const auto object = button ? button->gameObject() : nullptr;
    const auto animator = object ? object->GetComponent<ContentAnimator>() : nullptr;
    if (animator) {
        while (animator->IsPlaying()) co_yield nullptr;
        Enumerator show = PlayClip(animator, "Show");
        co_yield show;
    }
    if (!button || !object) co_return;
    object->SetActive(true);
    const auto clicked = std::make_shared<bool>(false);
    // Subscribed after the Show wait, so earlier taps do not count. If skipTutorial is already
    // set, the loop below passes at once and the button goes straight on to Hide.
    const auto token = button->onClick.Add([clicked] { *clicked = true; });
    while (!*clicked && !PuzzleRun::skipTutorial) co_yield nullptr;
    button->onClick.Remove(token);
    Enumerator hide = PlayClip(animator, "Hide");
    co_yield hide;
    object->SetActive(false);
}

Enumerator Dialogue::Clear() {
    Enumerator hideBubble = HideBubble();
    co_yield hideBubble;
    Enumerator hideBox = HideBox();
    co_yield hideBox;
    // The sides leave together rather than one after another, and an empty side finishes at once.
    // With the bubble already gone, no side has to wait for it first.
    std::vector<Enumerator> hides;
    for (const Side side : allSides) hides.push_back(Hide(side));
    Enumerator all = Coroutines::CoroutineExtensions::Parallel(std::move(hides));
    co_yield all;
}

// Anchors are looked up afresh, since another tagged object may now be the first one alive.
void Dialogue::Refresh() {
    for (const auto& [side, character] : characters) {
        const auto anchor = GetParent(side);
        if (!anchor || !character) continue;
        character->Link(anchor);
        // Puts the anchor at the end of its Show clip instead of playing the entrance again.
        if (const auto animator = AnimatorOf(anchor)) animator->RewindEnd("Show");
    }
    if (const auto anchor = GetParent("Bubble"); bubble && anchor) bubble->Link(anchor);
}

void Dialogue::OnAddToSpace(const std::shared_ptr<Spaces::Space>& target) {
    GameEntity::OnAddToSpace(target);
    // Rewinds every object with a side's tag, not just the first live one that GetParent would
    // pick, so entrances begin from the start of Show.
    for (const Side side : allSides)
        for (const auto& object : Utilities::ObjectTag::GetAll("Character." + SideName(side)))
            if (const auto animator = object ? object->GetComponent<ContentAnimator>() : nullptr)
                animator->Rewind("Show");
    // The callbacks below can outlive the dialogue, so they hold it weakly and lock it when
    // called.
    const std::weak_ptr<Dialogue> self = std::static_pointer_cast<Dialogue>(shared_from_this());
    if (const auto owner = context()) {
        Enumerator catching = owner->Catch<KMatchThree::Core::FieldRectController>(
            [self](std::shared_ptr<KMatchThree::Core::FieldRectController> found) {
                const auto dialogue = self.lock();
                // A killed dialogue may still be held by someone, so a successful lock alone is
                // not enough.
                if (!dialogue || !dialogue->IsAlive()) return;
                // Kept so that OnRemoveFromSpace can switch the message state off again; without
                // it, removal skips that step.
                dialogue->fieldRectController = std::move(found);
                if (const auto where = dialogue->space())
                    Coroutines::CoroutineExtensions::Run(dialogue->AnimateRects(true), where->coroutine.get());
            });
        if (catching)
            Coroutines::CoroutineExtensions::Run(std::move(catching), target ? target->coroutine.get() : nullptr);
    }
    resizeToken = Core::App::onScreenResize().Add([self] {
        if (const auto dialogue = self.lock()) dialogue->Refresh();
    });
    resizeSubscribed = true;
}

void Dialogue::OnRemoveFromSpace(const std::shared_ptr<Spaces::Space>& target) {
    // Asked for before the base class handles the removal, and run on the space's own routine
    // core.
    if (target && fieldRectController)
        Coroutines::CoroutineExtensions::Run(AnimateRects(false), target->coroutine.get());
    // The flag keeps a repeated removal from using a token that has already been given back.
    if (resizeSubscribed) Core::App::onScreenResize().Remove(resizeToken);
    resizeSubscribed = false;
    GameEntity::OnRemoveFromSpace(target);
    // Characters go at once, without Hide clips. The map is cleared after the loop, because
    // erasing during it would invalidate the iteration.
    for (const auto& [side, character] : characters)
        if (character) character->Kill();
    characters.clear();
}

// Calls queue on the acting flag. If the dialogue is removed while the switch to true is still
// animating, the call with false waits for Dispose and only then reverses it.
Enumerator Dialogue::AnimateRects(bool state) {
    while (acting) co_yield nullptr;
    // The local copy keeps the controller alive through the animation wait.
    const auto controller = fieldRectController;
    // A dialogue that went while it waited has already asked for the areas back.
    if (!controller || (state && !IsAlive())) co_return;
    Act();
    // The dialogue passes itself as the requester, so both switches must come from the same
    // object.
    controller->SetMessageState(this, state);
    while (controller->IsAnimating()) co_yield nullptr;
    Dispose();
}

} // namespace Korvane::Dialogues
