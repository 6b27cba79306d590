#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/text/ISerializable.h"
#include "game/levelscripts/tutorial/Dialogue.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Dialogues {

/// One action of a tutorial step against the run's dialogue. A step runs all its instructions side by
/// side and lasts as long as the longest.
class Instruction : public Serialization::ISerializable {
public:
    /// The action; the dialogue is held by the step while it runs.
    virtual Enumerator Logic(std::shared_ptr<Dialogue> dialogue) = 0;
    /// A one-line summary for editing tools.
    virtual std::string GetShortDetails() const = 0;
    /// The language keys the instruction uses (without the "dialogue/" prefix).
    virtual std::vector<std::string> GetLocalizationKeys() const { return {}; }
    /// The summary.
    std::string ToString() const { return GetShortDetails(); }
};

/// An instruction about the character at one side.
class CharacterInstruction : public Instruction {
public:
    /// The side ("side").
    Dialogue::Side side = Dialogue::Side::Left;
    /// The side's name.
    std::string GetShortDetails() const override;
    /// Writes "side".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "side".
    void Deserialize(const Serialization::Reader& reader) override;
};

/// A line that is either fixed or a language key; only the one in use is written.
struct DialogueLine {
    /// The line is a language key.
    bool localized = false;
    /// The key, below "dialogue/".
    std::string localizationKey;
    /// The fixed text.
    std::string text;
    /// The line in the current language (the key itself when the language lacks it) or the text.
    std::string Resolve() const;
    /// The key in curly brackets or the text, cut to 12 characters.
    std::string Summary() const;
    /// The key when localized.
    std::vector<std::string> Keys() const;
    /// Writes "localized", then "localizationKey" or "text".
    void Write(Serialization::Writer& writer) const;
    /// Reads them back.
    void Read(const Serialization::Reader& reader);
};

/// Shows a character template at a side.
class CharacterShowInstruction : public CharacterInstruction {
public:
    /// The template's name ("characterName").
    std::string characterName;
    Enumerator Logic(std::shared_ptr<Dialogue> dialogue) override;
    std::string GetShortDetails() const override;
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// Hides the character at a side.
class CharacterHideInstruction : public CharacterInstruction {
public:
    Enumerator Logic(std::shared_ptr<Dialogue> dialogue) override;
    std::string GetShortDetails() const override;
};

/// The side's character says a line in the bubble.
class SayInstruction : public CharacterInstruction {
public:
    /// The line.
    DialogueLine line;
    Enumerator Logic(std::shared_ptr<Dialogue> dialogue) override;
    std::string GetShortDetails() const override;
    std::vector<std::string> GetLocalizationKeys() const override { return line.Keys(); }
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// Opens the dialogue box.
class BoxInstruction : public Instruction {
public:
    /// Where the box stands ("side").
    Dialogue::BoxSide side = Dialogue::BoxSide::Down;
    /// The text.
    DialogueLine line;
    /// The buttons shown ("skipButton", "nextButton", "doneButton").
    bool skipButton = false, nextButton = false, doneButton = false;
    /// The box waits for the guided swap's end ("checkEndSwap").
    bool checkEndSwap = false;
    Enumerator Logic(std::shared_ptr<Dialogue> dialogue) override;
    std::string GetShortDetails() const override;
    std::vector<std::string> GetLocalizationKeys() const override { return line.Keys(); }
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// Waits for a tap on the tap-to-continue button.
class TapToContinueInstruction : public Instruction {
public:
    Enumerator Logic(std::shared_ptr<Dialogue> dialogue) override;
    std::string GetShortDetails() const override { return "Tap To Continue"; }
    void Serialize(Serialization::Writer&) const override {}
    void Deserialize(const Serialization::Reader&) override {}
};

/// Hides the bubble.
class HideBubbleInstruction : public Instruction {
public:
    Enumerator Logic(std::shared_ptr<Dialogue> dialogue) override;
    std::string GetShortDetails() const override { return "Hide Bubble"; }
    void Serialize(Serialization::Writer&) const override {}
    void Deserialize(const Serialization::Reader&) override {}
};

/// Clears the whole dialogue and lets it go at the end of the step; its step runs even after a skip.
class ClearInstruction : public Instruction {
public:
    Enumerator Logic(std::shared_ptr<Dialogue> dialogue) override;
    std::string GetShortDetails() const override { return "Clear"; }
    void Serialize(Serialization::Writer&) const override {}
    void Deserialize(const Serialization::Reader&) override {}
};

/// Ends the current guided swap.
class EndSwapHelpInstruction : public Instruction {
public:
    Enumerator Logic(std::shared_ptr<Dialogue> dialogue) override;
    std::string GetShortDetails() const override { return "End Swap Help"; }
    void Serialize(Serialization::Writer&) const override {}
    void Deserialize(const Serialization::Reader&) override {}
};

} // namespace Korvane::Dialogues
