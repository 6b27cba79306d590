#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Korvane::Serialization {

/// One node of a parsed text: a keyed or keyless scalar, or a block of child entries.
struct Entry {
    /// How the entry's value was written; lookups ignore it, content tools rewrite texts with it.
    enum class Form { Empty, Scalar, Block };

    /// The key with escapes resolved and quotes removed; none for a keyless entry or block.
    std::optional<std::string> key;
    /// The scalar text; the empty text for a keyed block or nothing after the colon; none for a
    /// keyless block and for the root.
    std::optional<std::string> value;
    /// The entries of the block, in document order; empty for a scalar.
    std::vector<Entry> childs;
    /// Nothing after the colon, a scalar, or a block.
    Form form = Form::Empty;

    /// The key or "<null>", ": ", the value or "<null>", " (+", the number of children, ")".
    std::string ToString() const;
};

} // namespace Korvane::Serialization
