/*
 * Stores a page's tag with its record and finds pages by it: HasTag walks the page's extensions,
 * picks the PageTag objects by dynamic cast and lets Compare decide.
 */
#include "framework/ui/pages/PageExtension.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/pages/Page.h"

#include <algorithm>

namespace Korvane::UI {
namespace {

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

} // namespace

bool PageTag::Compare(std::string_view other) const {
    if (other.empty()) return false;
    // The four-iterator form also compares lengths, so "Menu" matches "MENU" but not "Menus". Only
    // the letters A to Z are folded; other bytes must be equal.
    return std::equal(tag.begin(), tag.end(), other.begin(), other.end(),
                      [](char left, char right) { return Lower(left) == Lower(right); });
}

void PageTag::Serialize(Serialization::Writer& writer) const {
    PageExtension::Serialize(writer);
    writer.Write("tag", tag);
}

void PageTag::Deserialize(const Serialization::Reader& reader) {
    PageExtension::Deserialize(reader);
    reader.Read("tag", tag);
}

bool PageTagExtensions::HasTag(const Page& page, std::string_view tag) {
    if (tag.empty()) return false;
    return std::any_of(page.extensions.begin(), page.extensions.end(), [tag](const auto& extension) {
        const auto* pageTag = dynamic_cast<const PageTag*>(extension.get());
        return pageTag && pageTag->Compare(tag);
    });
}

} // namespace Korvane::UI
