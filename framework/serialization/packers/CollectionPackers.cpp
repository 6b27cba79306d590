/*
 * Writes dictionaries and lists as nested blocks, passing their elements one by one to a
 * sub-writer inside PackGuarded. Reading goes through the Reader's collection methods, so both
 * Unpack methods throw.
 */
#include "framework/serialization/packers/CollectionPackers.h"

#include <stdexcept>

namespace Korvane::Serialization {

void DictionaryPacker::Pack(Key key, const ValueView& value, Writer& writer) const {
    PackGuarded(key, writer, [&] {
        Writer block = writer.Subwriter();
        // Pairs are written in the order ForEachPair supplies them; no sorting happens here.
        value.ForEachPair([&](std::string_view name, const ValueView* element) { block.WriteView(name, element); });
    });
}

std::any DictionaryPacker::Unpack(const Reader&, const RequestedType&) const {
    throw std::logic_error("Don't try to unpack IDictionary using this method. Use ReadDictionary");
}

void ListPacker::Pack(Key key, const ValueView& value, Writer& writer) const {
    PackGuarded(key, writer, [&] {
        Writer block = writer.Subwriter();
        // Elements get no key, so their position in the block is what identifies them.
        value.ForEachElement([&](const ValueView* element) { block.WriteView(std::nullopt, element); });
    });
}

std::any ListPacker::Unpack(const Reader&, const RequestedType&) const {
    throw std::logic_error("Don't try to unpack IList using this method. Use ReadList");
}

} // namespace Korvane::Serialization
