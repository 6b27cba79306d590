#pragma once

#include "framework/ui/pages/PageExtension.h"

#include <string>

namespace Korvane::Sounds {

/// A page extension that names the music played while its page is shown.
class MusicPageExtension : public UI::PageExtension {
public:
    /// The ID of a Music entry of the "Sounds" catalogue.
    std::string clip;
    /// The page's music volume factor.
    float volume = 1;

    /// Sets the page's volume factor and plays the music; an unknown ID plays nothing.
    void OnShow() override;
    /// Writes "clip", then "volume".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Sounds
