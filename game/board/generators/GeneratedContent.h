#pragma once

#include <memory>

namespace Korvane::Utilities {
class KRandom;
} // namespace Korvane::Utilities

namespace KMatchThree::Core {

class ContentInfo;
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
};

} // namespace KMatchThree::Core
