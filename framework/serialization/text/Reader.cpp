/*
 * Parses a whole text into a document of entries and reads values and objects out of it. The
 * public constructor feeds the text to a StructParser one character at a time and collects
 * problems with their line numbers instead of throwing. Readers over nested entries share the same
 * document, so moving down the tree copies no entries. Failures while unpacking a value are logged
 * and reported through a flag.
 */
#include "framework/serialization/text/Reader.h"

#include "framework/core/diagnostics/Log.h"
#include "framework/serialization/packers/ValuePacker.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/StructParser.h"

namespace Korvane::Serialization {
namespace {

// The innermost unfinished part of the parse: an open quote anywhere on the way wins, because the
// quote is what swallowed the rest of the text.
Reader::Problem Unfinished(const IParser& root) {
    Reader::Problem innermost = root.Unfinished();
    std::optional<Reader::Problem> quote;
    for (const IParser* parser = &root; parser; parser = parser->Active()) {
        innermost = parser->Unfinished();
        // A deeper open quote replaces an outer one; with no open quote, the deepest active
        // parser's problem is returned.
        if (innermost.message == "unterminated quote") quote = innermost;
    }
    return quote ? *quote : innermost;
}

} // namespace

Reader::Reader(std::string_view text) : entry(nullptr) {
    auto parsed = std::make_shared<Document>();
    ParseContext context;
    StructParser parser(context, 1);
    std::size_t index = 0;
    std::size_t reportedLine = 0;
    while (index < text.size() && !parser.IsComplete()) {
        char32_t character = NextCharacter(text, index);
        // The writer writes only UTF-8, so a malformed byte kept as it is would come back as U+FFFD
        // after a write: two keys that differ only there would merge. It is read as U+FFFD here.
        if (character >= 0xDC80 && character <= 0xDCFF) {
            character = 0xFFFD;
            // One problem per line is enough: a line with twenty bad bytes reports once, though
            // each of them is replaced.
            if (parser.IsOpen() && reportedLine != context.line) {
                reportedLine = context.line;
                context.problems.push_back({context.line, "bytes that are not UTF-8 text are read as U+FFFD"});
            }
        }
        parser.Feed(character);
        // Counted after the feed, so a problem the parser finds at a line break belongs to the
        // line it ends.
        if (character == U'\n') ++context.line;
    }
    parser.CompleteFeed();
    if (!parser.IsOpen()) {
        context.problems.push_back({1, "no opening brace"});
    } else if (!parser.IsComplete()) {
        context.problems.push_back(Unfinished(parser));
    } else {
        // The first loop stopped right behind the closing brace. White space may follow it; only
        // the first other character is reported, and lines are still counted so that its number is
        // right.
        while (index < text.size()) {
            const char32_t character = NextCharacter(text, index);
            if (!IsWhiteSpace(character)) {
                context.problems.push_back({context.line, "text after the outer block"});
                break;
            }
            if (character == U'\n') ++context.line;
        }
    }
    // The root is taken even when there are problems, so whatever was parsed can still be read.
    parsed->root = parser.GerResult();
    parsed->problems = std::move(context.problems);
    document = std::move(parsed);
    // The entry points into the shared document, so it is set only once the document is in its
    // final place.
    entry = &document->root;
}

// The given entry must belong to the owner's document: sharing that document is what keeps the
// pointer valid.
Reader::Reader(const Reader& owner, const Entry& entry) : document(owner.document), entry(&entry) {}

// Looks only at direct children and skips keyless ones; when a key occurs twice, the first entry
// wins.
const Entry* Reader::FindEntry(std::string_view key) const {
    for (const Entry& child : entry->childs)
        if (child.key && *child.key == key) return &child;
    return nullptr;
}

bool Reader::Deserialize(std::string_view key, ISerializable& object) const {
    const Entry* found = FindEntry(key);
    // A missing key leaves the object untouched.
    if (!found) return false;
    object.Deserialize(Reader(*this, *found));
    return true;
}

std::shared_ptr<ISerializable> Reader::ReadSerializable(const SetUp& setUp) const {
    std::shared_ptr<ISerializable> object;
    if (!HasPacker<std::shared_ptr<ISerializable>>()) return nullptr;
    Unpack(*entry, object, setUp);
    return object;
}

const IValuePacker* Reader::PackerFor(const RequestedType& type) { return Serializator::GetPacker(type); }

std::any Reader::UnpackAny(const Entry& from, const IValuePacker& packer, const RequestedType& type, const SetUp& setUp,
                           bool& failed) const {
    try {
        const Reader over(*this, from);
        // A preset packer works in two steps, so setUp can act on the new object before its
        // entries are read. Other packers ignore setUp.
        if (const auto* preset = dynamic_cast<const IValuePackerPreset*>(&packer)) {
            std::any prepared = preset->Prepare(over, type);
            if (setUp)
                if (const auto* object = std::any_cast<std::shared_ptr<ISerializable>>(&prepared); object && *object)
                    setUp(**object);
            return preset->UnpackPrepared(over, std::move(prepared));
        }
        return packer.Unpack(over, type);
    } catch (const std::exception&) {
        KDebug::Log::Exception(std::current_exception());
        // The flag is only ever raised, never cleared, so the caller must start it as false.
        failed = true;
        return {};
    }
}

} // namespace Korvane::Serialization
