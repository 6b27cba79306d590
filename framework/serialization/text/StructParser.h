#pragma once

#include "framework/serialization/text/Entry.h"
#include "framework/serialization/text/Reader.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Serialization {

/// What the parsers of one text share: the current line and the problems found.
struct ParseContext {
    std::size_t line = 1;
    std::vector<Reader::Problem> problems;
};

/// A character-fed parser of one entry or block. Characters are Unicode code points; a byte that
/// is not valid UTF-8 arrives as a code point from U+DC80 to U+DCFF and is collected back as that byte.
class IParser {
public:
    virtual ~IParser() = default;
    /// Takes one character.
    virtual void Feed(char32_t character) = 0;
    /// Finishes the parse; may be called more than once.
    virtual void CompleteFeed() = 0;
    /// True once the parser has seen its last character.
    bool IsComplete() const { return complete; }
    /// The entry built (moved out; call once).
    virtual Entry GerResult() = 0;
    /// The parser of the entry or nested block being read, or none.
    virtual const IParser* Active() const = 0;
    /// What is unfinished when the text ends here, with the line it started on.
    virtual Reader::Problem Unfinished() const = 0;

protected:
    // Kept here rather than asked of each parser, because every character asks it of the whole chain.
    bool complete = false;
};

/// Parses one brace block. The nesting is bounded by Reader::MaxDepth, which bounds the recursion
/// of Feed; a block deeper than that is skipped and read as an empty block.
class StructParser final : public IParser {
public:
    enum class State { Close = 0, Open = 1, Complete = 2 };

    /// A parser of a block at this depth (the outermost block has depth 1).
    StructParser(ParseContext& context, std::size_t depth);
    void Feed(char32_t character) override;
    void CompleteFeed() override {}
    Entry GerResult() override { return std::move(result); }
    const IParser* Active() const override { return childParser.get(); }
    Reader::Problem Unfinished() const override;
    /// True once the opening brace was seen.
    bool IsOpen() const { return state != State::Close; }

    /// The parser of a nested block at this depth: a block parser, or a skipping one beyond the bound.
    static std::unique_ptr<IParser> ForBlock(ParseContext& context, std::size_t depth);

private:
    ParseContext& context;
    std::size_t depth;
    std::size_t startLine;
    State state = State::Close;
    std::unique_ptr<IParser> childParser;
    bool childIsEntry = false;
    Entry result;
};

/// Parses one entry: a key and a value, a value alone, or a key and a nested block.
class EntryParser final : public IParser {
public:
    enum class State { Key = 0, KeyComplete = 1, Value = 2, Complete = 3 };

    /// A parser of an entry inside a block of this depth.
    EntryParser(ParseContext& context, std::size_t depth);
    void Feed(char32_t character) override;
    void CompleteFeed() override;
    Entry GerResult() override { return std::move(result); }
    const IParser* Active() const override { return childParser.get(); }
    Reader::Problem Unfinished() const override;

private:
    void Collect(char32_t character);

    ParseContext& context;
    std::size_t depth;
    std::size_t startLine;
    std::size_t quoteLine = 0;
    State state = State::Key;
    Entry result;
    std::optional<std::string> builder = std::string();
    std::unique_ptr<IParser> childParser;
    bool screenMode = false;
    bool screenPass = false;
};

/// Skips a block nested too deeply, counting braces outside quotes, and gives an empty block.
class SkipParser final : public IParser {
public:
    explicit SkipParser(ParseContext& context);
    void Feed(char32_t character) override;
    void CompleteFeed() override {}
    Entry GerResult() override;
    const IParser* Active() const override { return nullptr; }
    Reader::Problem Unfinished() const override;

private:
    std::size_t startLine;
    std::size_t level = 0;
    bool screenMode = false;
    bool screenPass = false;
};

/// True for the Unicode white-space characters.
bool IsWhiteSpace(char32_t character);
/// Appends a character as UTF-8 (a code point from U+DC80 to U+DCFF as the raw byte it stands for).
void AppendCharacter(std::string& text, char32_t character);
/// The character starting at the index, which moves past it; an invalid byte gives U+DC00 plus the byte.
char32_t NextCharacter(std::string_view text, std::size_t& index);

} // namespace Korvane::Serialization
