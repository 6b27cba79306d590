#pragma once

namespace Korvane::Spaces {
class Space;
} // namespace Korvane::Spaces

namespace Korvane::Serialization {

class Reader;
class Writer;

/// The entries of a space: the serializable items of its context.
class SpaceSerializer {
public:
    /// Writes "objects": the context's serializable items, in context order.
    static void Serialize(const Spaces::Space& space, Writer& writer);
    /// Reads "objects": entities join the space, other live-context items its context; anything else
    /// is skipped.
    static void Deserialize(Spaces::Space& space, const Reader& reader);
};

} // namespace Korvane::Serialization
