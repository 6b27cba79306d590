/*
 * Turns the stored tutorial instructions into routines on the Dialogue and saves and loads their
 * settings. DialogueNode calls each Logic once per step and plays the returned routines together;
 * most of them simply hand on the routine of one Dialogue method. Spoken and boxed texts go
 * through DialogueLine, which holds either a language key or literal text and chooses by its
 * localized flag. Each Deserialize reads the same keys that its Serialize writes.
 */
#include "game/levelscripts/tutorial/Instructions.h"

#include "framework/core/extensions/RichTextString.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/run/PuzzleRun.h"

namespace Korvane::Dialogues {

std::string CharacterInstruction::GetShortDetails() const { return Dialogue::SideName(side); }

void CharacterInstruction::Serialize(Serialization::Writer& writer) const { writer.Write("side", side); }

void CharacterInstruction::Deserialize(const Serialization::Reader& reader) { reader.Read("side", side); }

std::string DialogueLine::Resolve() const {
    return localized ? Localizations::Localization::localized(Dialogue::GetFullLocalizationKey(localizationKey)) : text;
}

std::string DialogueLine::Summary() const {
    const std::string shown =
        localized ? Extensions::RichTextString::Brackets(localizationKey, Extensions::Bracket::Curly) : text;
    // The limit of 12 applies to the finished string, so for a key the curly brackets count
    // towards it.
    return Extensions::RichTextString::Ellipsis(shown, 12);
}

std::vector<std::string> DialogueLine::Keys() const {
    if (!localized) return {};
    // This is the short key; DialogueNode adds the "dialogue/" prefix when it gathers them.
    return {localizationKey};
}

void DialogueLine::Write(Serialization::Writer& writer) const {
    writer.Write("localized", localized);
    // Only the form in use is saved, so a literal text left over from before a switch to a key is
    // lost on saving.
    if (localized)
        writer.Write("localizationKey", localizationKey);
    else
        writer.Write("text", text);
}

void DialogueLine::Read(const Serialization::Reader& reader) {
    reader.Read("localized", localized);
    // The flag has to be read first because it decides which key to look for. The other field
    // keeps its old value.
    if (localized)
        reader.Read("localizationKey", localizationKey);
    else
        reader.Read("text", text);
}

Enumerator CharacterShowInstruction::Logic(std::shared_ptr<Dialogue> dialogue) {
    // Show takes the name by value, so its routine does not depend on this instruction's string.
    return dialogue->Show(side, characterName);
}

std::string CharacterShowInstruction::GetShortDetails() const {
    return "Show " + characterName + " (" + Dialogue::SideName(side) + ")";
}

void CharacterShowInstruction::Serialize(Serialization::Writer& writer) const {
    CharacterInstruction::Serialize(writer);
    writer.Write("characterName", characterName);
}

void CharacterShowInstruction::Deserialize(const Serialization::Reader& reader) {
    CharacterInstruction::Deserialize(reader);
    reader.Read("characterName", characterName);
}

Enumerator CharacterHideInstruction::Logic(std::shared_ptr<Dialogue> dialogue) { return dialogue->Hide(side); }

std::string CharacterHideInstruction::GetShortDetails() const { return "Hide (" + Dialogue::SideName(side) + ")"; }

// This is no coroutine, so the text is resolved when the step collects its routines, not when the
// bubble appears.
Enumerator SayInstruction::Logic(std::shared_ptr<Dialogue> dialogue) { return dialogue->Say(side, line.Resolve()); }

std::string SayInstruction::GetShortDetails() const {
    return "Say " + Dialogue::SideName(side) + ": " + line.Summary();
}

void SayInstruction::Serialize(Serialization::Writer& writer) const {
    CharacterInstruction::Serialize(writer);
    line.Write(writer);
}

void SayInstruction::Deserialize(const Serialization::Reader& reader) {
    CharacterInstruction::Deserialize(reader);
    line.Read(reader);
}

Enumerator BoxInstruction::Logic(std::shared_ptr<Dialogue> dialogue) {
    // The last four arguments are all bools in the order skip, next, done, end of swap; the
    // compiler would not notice a mix-up.
    return dialogue->DialogueBoxOpen(side, line.Resolve(), skipButton, nextButton, doneButton, checkEndSwap);
}

std::string BoxInstruction::GetShortDetails() const { return "Show DialogueBox : " + line.Summary(); }

void BoxInstruction::Serialize(Serialization::Writer& writer) const {
    // This side is a BoxSide, not a character's side, so the shared CharacterInstruction code is
    // not used. The line writes its keys at the same level, so new keys here must not repeat
    // "localized", "localizationKey" or "text".
    writer.Write("side", side);
    line.Write(writer);
    writer.Write("skipButton", skipButton);
    writer.Write("nextButton", nextButton);
    writer.Write("doneButton", doneButton);
    writer.Write("checkEndSwap", checkEndSwap);
}

void BoxInstruction::Deserialize(const Serialization::Reader& reader) {
    reader.Read("side", side);
    line.Read(reader);
    reader.Read("skipButton", skipButton);
    reader.Read("nextButton", nextButton);
    reader.Read("doneButton", doneButton);
    reader.Read("checkEndSwap", checkEndSwap);
}

Enumerator TapToContinueInstruction::Logic(std::shared_ptr<Dialogue> dialogue) { return dialogue->TapToContinue(); }

Enumerator HideBubbleInstruction::Logic(std::shared_ptr<Dialogue> dialogue) { return dialogue->HideBubble(); }

Enumerator ClearInstruction::Logic(std::shared_ptr<Dialogue> dialogue) {
    // Set before the clearing routine is even returned, so the flag is already there when
    // DialogueNode calls Release after all steps.
    dialogue->CanKill = true;
    return dialogue->Clear();
}

Enumerator EndSwapHelpInstruction::Logic(std::shared_ptr<Dialogue>) {
    KMatchThree::Core::PuzzleRun::swapHelpEnd = true;
    // The yield makes this function a coroutine, so it can run beside the others; it has nothing
    // further to wait for.
    co_yield nullptr;
}

} // namespace Korvane::Dialogues
