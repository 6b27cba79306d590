#pragma once

#include "framework/serialization/text/ValueView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Serialization {

struct Entry;

/// Appends entries to one text buffer shared with every sub-writer made from it. A writer opens a
/// block when it is created and closes it when it is disposed (at the latest when destroyed).
class Writer {
public:
    /// The top-level writer of a new text: it writes one space and never opens a block.
    Writer();
    /// A writer on the shared buffer one level deeper than a writer of the given depth; opens a block.
    Writer(std::shared_ptr<std::string> builder, int currentDepth);
    Writer(Writer&& other) noexcept;
    Writer& operator=(Writer&&) = delete;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    /// Writes one entry; a keyless entry when the key is none, a null entry for an empty pointer or
    /// optional. The value's packer decides its text; a value without packer writes nothing.
    template <class T> void Write(Key key, const T& value) {
        VisitValue(value, [&](const ValueView* view) { WriteView(key, view); });
    }
    /// Writes one entry of an already viewed value (none for a null value).
    void WriteView(Key key, const ValueView* value);
    /// Writes a parsed entry back in the canonical form (for content tools).
    void WriteEntry(const Entry& entry);

    /// A new writer on the same buffer, one level deeper; creating it opens a block.
    Writer Subwriter();
    /// Closes the block this writer opened; later calls do nothing.
    void Dispose();

    /// Appends a text unchanged (for packers).
    void Add(std::string_view text);
    /// Appends a text as a quoted scalar with quotes and backslashes escaped (for packers).
    void AddScreened(std::string_view value);
    /// Appends the texts concatenated as one quoted scalar; nothing for no texts (for packers).
    void AddScreenedFew(const std::vector<std::string>& values);

    /// The whole text of the shared buffer so far.
    std::string ToString() const { return *builder; }
    /// The depth of the block this writer writes.
    int TabulationSize() const { return tabulationSize; }
    /// Changes the depth; a new depth recomputes the separator's line break.
    void TabulationSize(int size);

    /// The line break of a depth: a line feed and that many tabs.
    static std::string LineBreak(int depth);

private:
    void Separate();

    bool comma = false;
    std::shared_ptr<std::string> builder;
    int tabulationSize = 0;
    std::string tabulationValue = " ";
    bool disposed = false;
};

} // namespace Korvane::Serialization
