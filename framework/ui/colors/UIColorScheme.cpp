/*
 * Keeps colours by key and moves them to and from text, and owns two values shared by the process:
 * the catalogue of schemes and the current scheme. The catalogue is created by the first storage()
 * call, while the current scheme exists from the first access and starts empty. Changes to entries
 * go through SetColor, which keeps the key inside an entry equal to its map key.
 */
#include "framework/ui/colors/UIColorScheme.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Colors {
namespace {

std::shared_ptr<Serialization::Storage<UIColorScheme>>& Catalogue() {
    static std::shared_ptr<Serialization::Storage<UIColorScheme>> catalogue;
    return catalogue;
}

std::shared_ptr<UIColorScheme>& Current() {
    static std::shared_ptr<UIColorScheme> scheme = std::make_shared<UIColorScheme>();
    return scheme;
}

} // namespace

bool UIColorScheme::GetColor(const std::string& key, Engine::Color& colour) const {
    const auto found = colors.find(key);
    if (found == colors.end()) return false;
    colour = found->second.color;
    return true;
}

Engine::Color UIColorScheme::GetColor(const std::string& key) const {
    Engine::Color colour = Engine::Color::white();
    // The result is ignored on purpose: a missing key leaves the white set above.
    GetColor(key, colour);
    return colour;
}

void UIColorScheme::SetColor(const std::string& key, Engine::Color colour) { colors[key] = {colour, key}; }

void UIColorScheme::Apply(const std::shared_ptr<const UIColorScheme>& other) {
    if (!other || other.get() == this) return;
    for (const auto& [key, entry] : other->colors) SetColor(key, entry.color);
}

void UIColorScheme::Serialize(Serialization::Writer& writer) const {
    writer.Write("ID", id);
    std::map<std::string, Engine::Color> written;
    for (const auto& [key, entry] : colors)
        if (!key.empty()) written.emplace(key, entry.color);
    writer.Write("colors", written);
}

void UIColorScheme::Deserialize(const Serialization::Reader& reader) {
    reader.Read("ID", id);
    // Without a "colors" block the present colours stay; a block that is there, even an empty one,
    // replaces them all.
    if (!reader.FindEntry("colors")) return;
    colors.clear();
    for (const auto& [key, colour] : reader.ReadDictionary<Engine::Color>("colors"))
        if (key && !key->empty()) SetColor(*key, colour);
}

Serialization::Storage<UIColorScheme>& UIColorScheme::storage() {
    auto& catalogue = Catalogue();
    if (!catalogue)
        catalogue = std::make_shared<Serialization::Storage<UIColorScheme>>(
            "UIColor", Serialization::TextCatalog::StreamingAssets, false);
    return *catalogue;
}

void UIColorScheme::SetStorage(std::shared_ptr<Serialization::Storage<UIColorScheme>> catalogue) {
    // A reference taken from storage() must not be kept across this call or Reset, because the old
    // catalogue is destroyed with its last owner.
    Catalogue() = std::move(catalogue);
}

const std::shared_ptr<UIColorScheme>& UIColorScheme::current() { return Current(); }

void UIColorScheme::Reset() {
    Catalogue().reset();
    // current() returns a reference to this pointer, so callers holding that reference see the new
    // scheme, while copies of the pointer keep the old one.
    Current() = std::make_shared<UIColorScheme>();
}

} // namespace Korvane::Colors
