#include "framework/serialization/text/StructParser.h"

namespace Korvane::Serialization {

bool IsWhiteSpace(char32_t character) {
    if (character == U' ' || (character >= U'\t' && character <= U'\r')) return true;
    if (character < 0x85) return false;
    return character == 0x85 || character == 0xA0 || character == 0x1680 ||
           (character >= 0x2000 && character <= 0x200A) || character == 0x2028 || character == 0x2029 ||
           character == 0x202F || character == 0x205F || character == 0x3000;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text.push_back(static_cast<char>(character));
    } else if (character >= 0xDC80 && character <= 0xDCFF) {
        text.push_back(static_cast<char>(character - 0xDC00));
    } else if (character < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (character >> 6)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (character >> 12)));
        text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (character >> 18)));
        text.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

char32_t NextCharacter(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    }
    if (length == 0 || index + length > text.size()) {
        ++index;
        return 0xDC00 + lead;
    }
    for (std::size_t offset = 1; offset < length; ++offset) {
        const auto next = static_cast<unsigned char>(text[index + offset]);
        if ((next & 0xC0) != 0x80) {
            ++index;
            return 0xDC00 + lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are kept as their raw bytes.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++index;
        return 0xDC00 + lead;
    }
    index += length;
    return code;
}

StructParser::StructParser(ParseContext& context, std::size_t depth)
    : context(context), depth(depth), startLine(context.line) {
    result.form = Entry::Form::Block;
}

std::unique_ptr<IParser> StructParser::ForBlock(ParseContext& context, std::size_t depth) {
    if (depth <= Reader::MaxDepth) return std::make_unique<StructParser>(context, depth);
    context.problems.push_back({context.line, "a block nested deeper than " + std::to_string(Reader::MaxDepth) +
                                                  " levels is read as an empty block"});
    return std::make_unique<SkipParser>(context);
}

void StructParser::Feed(char32_t character) {
    for (;;) {
        if (state == State::Complete) return;
        if (childParser) {
            if (!childParser->IsComplete()) childParser->Feed(character);
            if (childParser->IsComplete()) {
                childParser->CompleteFeed();
                result.childs.push_back(childParser->GerResult());
                childParser.reset();
                // The brace that ended the block's last entry also closes the block.
                if (character == U'}' && childIsEntry) continue;
            }
            return;
        }
        if (state == State::Close) {
            if (character == U'{') {
                state = State::Open;
                startLine = context.line;
            }
            return;
        }
        if (character == U'{') {
            childParser = ForBlock(context, depth + 1);
            childIsEntry = false;
            childParser->Feed(character);
        } else if (character == U'}') {
            state = State::Complete;
            complete = true;
        } else if (character != U',' && !IsWhiteSpace(character)) {
            childParser = std::make_unique<EntryParser>(context, depth);
            childIsEntry = true;
            childParser->Feed(character);
        }
        return;
    }
}

Reader::Problem StructParser::Unfinished() const { return {startLine, "unfinished block"}; }

EntryParser::EntryParser(ParseContext& context, std::size_t depth)
    : context(context), depth(depth), startLine(context.line) {}

void EntryParser::Collect(char32_t character) { AppendCharacter(*builder, character); }

void EntryParser::Feed(char32_t character) {
    if (state == State::Complete) return;
    if (childParser) {
        if (childParser->IsComplete()) {
            CompleteFeed();
            state = State::Complete;
            complete = true;
        } else {
            childParser->Feed(character);
        }
        return;
    }
    if (screenPass) {
        Collect(character);
        screenPass = false;
        return;
    }
    if (character == U'\\') {
        screenPass = true;
        return;
    }
    if (character == U'"') {
        screenMode = !screenMode;
        if (screenMode) quoteLine = context.line;
    }
    switch (state) {
    case State::Key:
        if (character == U':' && !screenMode) {
            std::string& key = *builder;
            if (key.size() >= 2 && key.front() == '"') key = key.substr(1, key.size() - 2);
            result.key = std::move(key);
            builder = std::string();
            state = State::KeyComplete;
            return;
        }
        break;
    case State::KeyComplete:
        if (IsWhiteSpace(character)) return;
        if (character == U'{') {
            childParser = StructParser::ForBlock(context, depth + 1);
            childParser->Feed(character);
            return;
        }
        state = State::Value;
        break;
    case State::Value:
    case State::Complete:
        break;
    }
    if (screenMode || (character != U',' && character != U'}')) {
        Collect(character);
        return;
    }
    state = State::Complete;
    complete = true;
    CompleteFeed();
}

namespace {

bool IsTrimmed(unsigned char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// Trims white space at both ends, multi-byte white space included.
std::string_view Trim(std::string_view text) {
    auto leading = [](std::string_view rest, std::size_t& length) {
        std::size_t index = 0;
        const char32_t character = NextCharacter(rest, index);
        length = index;
        return IsWhiteSpace(character);
    };
    std::size_t length = 0;
    while (!text.empty() && leading(text, length)) text.remove_prefix(length);
    while (!text.empty()) {
        if (IsTrimmed(static_cast<unsigned char>(text.back()))) {
            text.remove_suffix(1);
            continue;
        }
        // Step back to the start of the last character and test it.
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        std::size_t index = start;
        const char32_t character = NextCharacter(text, index);
        if (index != text.size() || !IsWhiteSpace(character)) break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

} // namespace

void EntryParser::CompleteFeed() {
    if (builder) {
        std::string_view value = Trim(*builder);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        const bool nothing = Trim(*builder).empty();
        result.form = nothing ? Entry::Form::Empty : Entry::Form::Scalar;
        result.value = std::string(value);
        builder.reset();
    }
    if (childParser) {
        result.childs = childParser->GerResult().childs;
        result.form = Entry::Form::Block;
        childParser.reset();
    }
}

Reader::Problem EntryParser::Unfinished() const {
    if (screenMode) return {quoteLine, "unterminated quote"};
    return {startLine, "unfinished entry"};
}

SkipParser::SkipParser(ParseContext& context) : startLine(context.line) {}

void SkipParser::Feed(char32_t character) {
    if (complete) return;
    if (screenPass) {
        screenPass = false;
    } else if (character == U'\\') {
        screenPass = true;
    } else if (character == U'"') {
        screenMode = !screenMode;
    } else if (!screenMode && character == U'{') {
        ++level;
    } else if (!screenMode && character == U'}') {
        if (--level == 0) complete = true;
    }
}

Entry SkipParser::GerResult() { return Entry{std::nullopt, std::nullopt, {}, Entry::Form::Block}; }

Reader::Problem SkipParser::Unfinished() const { return {startLine, "unfinished block"}; }

} // namespace Korvane::Serialization
