/*
 * Writes entries as key/value text into one string that a writer shares with its nested writers. A
 * nested writer puts its opening brace there when constructed and its closing brace when disposed
 * or destroyed, so its lifetime marks the extent of the block. Separators go in front of an entry
 * rather than behind it, which leaves no comma after the last one.
 */
#include "framework/serialization/text/Writer.h"

#include "framework/serialization/packers/ValuePacker.h"
#include "framework/serialization/text/Entry.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Utf8.h"

namespace Korvane::Serialization {

Writer::Writer() : Writer(std::make_shared<std::string>(), -1) {}

// The outermost writer passes -1 and so works at depth 0, where no opening brace is written; depth
// 1 and deeper get one.
Writer::Writer(std::shared_ptr<std::string> builder, int currentDepth) : builder(std::move(builder)) {
    TabulationSize(currentDepth + 1);
    if (tabulationSize >= 1) this->builder->push_back('{');
    this->builder->append(tabulationValue);
}

Writer::Writer(Writer&& other) noexcept
    : comma(other.comma), builder(other.builder), tabulationSize(other.tabulationSize),
      tabulationValue(std::move(other.tabulationValue)), disposed(other.disposed) {
    // Both objects still share the string, so the moved-from writer must count as disposed or its
    // destructor would close the block a second time.
    other.disposed = true;
}

Writer::~Writer() { Dispose(); }

void Writer::Dispose() {
    if (disposed) return;
    disposed = true;
    // Steps back to the parent's depth so that the closing brace lines up with the parent's
    // entries. The outermost writer goes from 0 to -1 and gets a line break but no brace.
    TabulationSize(tabulationSize - 1);
    builder->append(tabulationValue);
    if (tabulationSize >= 0) builder->push_back('}');
}

std::string Writer::LineBreak(int depth) {
    std::string text = "\n";
    if (depth > 0) text.append(static_cast<std::size_t>(depth), '\t');
    return text;
}

void Writer::TabulationSize(int size) {
    if (size == tabulationSize) return;
    tabulationSize = size;
    tabulationValue = LineBreak(size);
}

// The flag is still unset for the first entry, which follows the break written by the constructor.
void Writer::Separate() {
    if (comma) {
        builder->push_back(',');
        builder->append(tabulationValue);
    }
}

void Writer::WriteView(Key key, const ValueView* value) {
    Separate();
    if (value) {
        if (const IValuePacker* packer = Serializator::GetPacker(*value)) packer->Pack(key, *value, *this);
    } else {
        if (key) AddScreened(*key);
        builder->push_back(':');
    }
    comma = true;
}

void Writer::WriteEntry(const Entry& entry) {
    Separate();
    if (entry.key) {
        // A colon alone is how a keyless null is written; it reads back with the empty key.
        if (!entry.key->empty() || entry.form != Entry::Form::Empty) AddScreened(*entry.key);
        builder->push_back(':');
    }
    switch (entry.form) {
    case Entry::Form::Empty:
        // A keyless empty entry becomes a pair of quotes, since otherwise nothing would stand
        // between the separators.
        if (!entry.key) AddScreened("");
        break;
    case Entry::Form::Scalar:
        AddScreened(entry.value ? *entry.value : std::string());
        break;
    case Entry::Form::Block: {
        // The destructor writes the closing brace at the end of this case. This writer must add
        // nothing while the nested one lives, or the text would land inside the block.
        Writer block = Subwriter();
        for (const Entry& child : entry.childs) block.WriteEntry(child);
        break;
    }
    }
    comma = true;
}

Writer Writer::Subwriter() { return Writer(builder, tabulationSize); }

void Writer::Add(std::string_view text) { builder->append(text); }

void Writer::AddScreened(std::string_view value) {
    // Text that is not UTF-8 would make the whole written file unreadable (an encrypted save is
    // refused as a whole), so malformed bytes are written as replacement characters.
    std::string repaired;
    if (!Utilities::Utf8::IsValid(value)) {
        repaired = Utilities::Utf8::Sanitized(value);
        value = repaired;
    }
    std::string& text = *builder;
    text.push_back('"');
    std::size_t start = 0;
    for (std::size_t index = 0; index < value.size(); ++index) {
        const char character = value[index];
        if (character != '"' && character != '\\') continue;
        text.append(value.substr(start, index - start));
        text.push_back('\\');
        // The run restarts at the quote or backslash itself, so the character is copied after its
        // escape with the next run: a"b is stored as "a\"b".
        start = index;
    }
    text.append(value.substr(start));
    text.push_back('"');
}

void Writer::AddScreenedFew(const std::vector<std::string>& values) {
    // No values write nothing at all, while a single empty value still writes a pair of quotes.
    if (values.empty()) return;
    std::string joined;
    for (const std::string& value : values) joined += value;
    AddScreened(joined);
}

} // namespace Korvane::Serialization
