#pragma once

#include "framework/ui/pages/PageExtension.h"

#include <string>

namespace Korvane {
struct TypeInfo;
}

namespace Korvane::Spaces {

/// A page extension that pauses or resumes the space of a class whenever its page is shown.
class SpacePausePageExtension : public UI::PageExtension {
public:
    /// The full class name of the space.
    std::string spaceType;
    /// Pause when true, resume when false.
    bool pause = false;

    /// Pauses or resumes the first space of the class; nothing for an empty or unknown class.
    void OnShow() override;
    /// Writes "spaceType", then "pause".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Serialization::Reader& reader) override;

private:
    const TypeInfo* resolved = nullptr;
};

} // namespace Korvane::Spaces
