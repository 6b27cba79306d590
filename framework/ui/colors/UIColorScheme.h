#pragma once

#include "engine/math/Color.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/ISerializable.h"

#include <map>
#include <memory>
#include <string>

namespace Korvane::Colors {

/// A named set of colours looked up by colour keys that the content chooses; an entry of the
/// "UIColor" catalogue. One scheme of the process is current.
class UIColorScheme : public Serialization::ISerializableID {
public:
    /// One colour of a scheme with the key it is stored under.
    struct ColorEntry {
        Engine::Color color = Engine::Color::white();
        std::string key;
        bool operator==(const ColorEntry&) const = default;
    };

    /// The scheme's colours by key, in key order (so the written text does not depend on history).
    std::map<std::string, ColorEntry> colors;

    std::string ID() const override { return id; }
    void ID(std::string value) override { id = std::move(value); }

    /// The entry's colour into colour when the key is present; false (colour untouched) otherwise.
    bool GetColor(const std::string& key, Engine::Color& colour) const;
    /// The entry's colour, or opaque white when the key is absent.
    Engine::Color GetColor(const std::string& key) const;
    /// Sets or replaces the entry of the key.
    void SetColor(const std::string& key, Engine::Color colour);
    /// Copies every entry of the other scheme into this one, replacing equal keys; none does nothing.
    void Apply(const std::shared_ptr<const UIColorScheme>& other);

    /// Writes "ID", then "colors" with one entry per non-empty key.
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID" and rebuilds the colours from the "colors" block.
    void Deserialize(const Serialization::Reader& reader) override;

    /// The catalogue "UIColor" (plain text in the content folder), loaded at first use.
    static Serialization::Storage<UIColorScheme>& storage();
    /// Replaces the catalogue (tests and tools); none makes the next use read the file again.
    static void SetStorage(std::shared_ptr<Serialization::Storage<UIColorScheme>> catalogue);
    /// The scheme the interface follows; empty at start, filled by game code.
    static const std::shared_ptr<UIColorScheme>& current();
    /// Starts over with an empty current scheme and an unread catalogue (a fresh process, for tests).
    static void Reset();

private:
    std::string id;
};

} // namespace Korvane::Colors
