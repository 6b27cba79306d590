#pragma once

#include "framework/serialization/text/ISerializable.h"

#include <memory>
#include <string>
#include <string_view>

namespace Korvane::UI {

class Page;

/// A small object stored in a page record that acts each time the page is shown (its tag, its music,
/// the spaces it pauses, an advert). Concrete extensions have a constructor without arguments,
/// because the catalogue creates them by class name.
class PageExtension : public Serialization::ISerializable {
public:
    /// Runs each time the page is shown; nothing in the base.
    virtual void OnShow() {}
    void Serialize(Serialization::Writer&) const override {}
    void Deserialize(const Serialization::Reader&) override {}
};

/// Marks its page so that it can be found by tag.
class PageTag : public PageExtension {
public:
    /// The tag.
    std::string tag;

    /// False for an empty tag, else the tags compared case-insensitively.
    bool Compare(std::string_view other) const;
    /// Writes "tag".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "tag".
    void Deserialize(const Serialization::Reader& reader) override;
};

/// Tag look-ups on pages.
class PageTagExtensions {
public:
    /// False for an empty tag; else whether any extension of the page is a tag that compares equal.
    static bool HasTag(const Page& page, std::string_view tag);
};

} // namespace Korvane::UI
