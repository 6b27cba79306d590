#pragma once

#include "game/board/colors/ItemColorInfo.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Korvane::Utilities {
class KRandom;
} // namespace Korvane::Utilities

namespace KMatchThree::Core {

class ContentInfo;
class ContentInfoVariable;
class LevelColorSettings;
class LevelContent;

/// How generators turn a content record into a new piece.
class GeneratedContent {
public:
    /// A copy of the record with its matchable colour turned into the palette colour the settings
    /// map it to; a record without settings keeps its colour.
    static std::shared_ptr<ContentInfo> Paint(const ContentInfo& record, const LevelColorSettings* settings);
    /// A clone of the record's prototype with one draw of the generator as its own generator and the
    /// painted record's variables applied, marked as generated when it is slot content; none without
    /// a prototype.
    static std::shared_ptr<LevelContent> Make(const ContentInfo& record, const LevelColorSettings* settings,
                                              Korvane::Utilities::KRandom& random);
    /// As Make, with the record already painted: the painted record is only read.
    static std::shared_ptr<LevelContent> MakePainted(const ContentInfo& record, ContentInfo& painted,
                                                     Korvane::Utilities::KRandom& random);
};

/// The painted copies of the few records one generator draws from. A generator paints the same
/// record with the same settings for every chip it makes; a copy is made again only when the record's
/// variables or their colour changed since, or the settings are others.
class PaintedRecords {
public:
    /// The record painted with the settings; none when it cannot be copied.
    std::shared_ptr<ContentInfo> Get(const std::shared_ptr<ContentInfo>& record, const LevelColorSettings* settings);
    /// Forgets every copy.
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::shared_ptr<ContentInfo> source;
        const LevelColorSettings* settings = nullptr;
        const std::shared_ptr<ContentInfoVariable>* variables = nullptr;
        std::size_t variableCount = 0;
        ItemColorInfo colour;
        std::shared_ptr<ContentInfo> painted;
    };
    // A generator draws from a handful of records; more than this many are painted afresh.
    static constexpr std::size_t capacity = 8;

    static void Describe(const ContentInfo& record, Entry& entry);

    std::vector<Entry> entries;
};

} // namespace KMatchThree::Core
