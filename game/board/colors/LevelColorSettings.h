#pragma once

#include "framework/core/extensions/IDefault.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

class ItemColorPalette;

/// A level's colour settings: the palette and how the level colour IDs of its file map to the
/// palette colour IDs the board uses. Read with the level script and resolved per run on a copy.
class LevelColorSettings : public Korvane::Serialization::ISerializable {
public:
    /// The palette; none until resolved.
    std::shared_ptr<ItemColorPalette> colorPalette;
    /// Level colour ID to palette colour ID, in insertion order; empty until Initialize.
    std::vector<std::pair<std::int32_t, std::int32_t>> dictionary;

    /// The number of colours the level uses.
    virtual std::int32_t Count() const = 0;
    /// Fills the dictionary from the palette; the palette must be set.
    virtual void Initialize() = 0;

    /// The palette colour ID of a level colour ID; -1 when it maps to nothing.
    std::int32_t Convert(std::int32_t levelColorID) const;
    /// One of the first Count values of the dictionary, by a stream draw of the generator; 0 when empty.
    std::int32_t GetRandomColorID(Korvane::Utilities::KRandom& random) const;

    /// Writes "palette" (only with a palette: its ID).
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "palette" and resolves it among the catalogue's palettes.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    /// The number of colours a run can use: the smaller of the palette's and ten.
    std::int32_t Available() const;
};

/// Level colour i is palette colour i, for the first count colours.
class FixedSizeColorSettings : public LevelColorSettings {
public:
    std::int32_t count = 4;
    /// count.
    std::int32_t Count() const override { return count; }
    /// Cuts count down to the palette and ten, then maps each level colour to itself.
    void Initialize() override;
    /// The base keys, then "count".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// The base keys, then "count".
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new copy what Deserialize gives it from the source's text: the palette found again by its ID
    /// and no dictionary.
    bool CopyFieldsFrom(const FixedSizeColorSettings& from);
};

/// Like the fixed size, but the palette colours are shuffled on every run by the clock-seeded
/// main generator; the default colour settings.
class RandomColorSettings final : public FixedSizeColorSettings, public Korvane::Utilities::IDefault {
public:
    /// True.
    bool isDefault() const override { return true; }
    /// Cuts count down, then maps the level colours to a shuffle of the palette's colours.
    void Initialize() override;
};

/// The level colours map to the listed palette colours, in order.
class PresetColorSettings final : public LevelColorSettings {
public:
    std::vector<std::int32_t> colorIDs = {0, 1, 2, 3};
    /// The number of listed colours.
    std::int32_t Count() const override { return static_cast<std::int32_t>(colorIDs.size()); }
    /// Maps level colour i to listed colour i, for as many as the palette and ten allow.
    void Initialize() override;
    /// The base keys, then "IDs".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// The base keys, then "IDs" (a missing key keeps the list).
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
