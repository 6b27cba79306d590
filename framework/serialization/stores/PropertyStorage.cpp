/*
 * Turns a property record into the text of its file under "Data/" and back, with encryption when
 * the record asks for it. Both ways of loading, the synchronous one and the routine, end in the
 * overload that takes a text, so decryption and parsing stand in one place. Save runs the same
 * steps in reverse.
 */
#include "framework/serialization/stores/PropertyStorage.h"

#include "framework/core/guards/OnceAccess.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"

namespace Korvane::Serialization {
namespace {

std::string DataPath(const IPropertyStorage& record) { return "Data/" + record.FileName(); }

} // namespace

const std::shared_ptr<Utilities::CryptKey>& PropertyStorage::KEY() {
    static const std::shared_ptr<Utilities::CryptKey> key =
        Utilities::CryptKey::Get(Utilities::SecretSettings::Get(Utilities::SecretSettings::PropertyStorage));
    return key;
}

// The typed Load in the header adds a record only after it was read without an exception, so a
// class that failed is tried again at its next request.
std::map<std::type_index, std::shared_ptr<IPropertyStorage>>& PropertyStorage::loadedStorages() {
    static std::map<std::type_index, std::shared_ptr<IPropertyStorage>> loaded;
    return loaded;
}

void PropertyStorage::Load(IPropertyStorage& record) {
    const auto text = TextData::LoadText(DataPath(record), record.Catalog());
    Load(record, text ? std::string_view(*text) : std::string_view());
}

void PropertyStorage::Load(IPropertyStorage& record, std::string_view text) {
    // A missing file arrives here as an empty view, and the record then keeps the values it was
    // constructed with.
    if (text.empty()) return;
    const std::string plain = record.Encrypted() ? Utilities::CryptUtils::Decrypt(text, KEY()) : std::string(text);
    Serializator::FromTextData(record, plain);
}

Enumerator PropertyStorage::LoadProcess(std::shared_ptr<IPropertyStorage> record) {
    // Lives in the coroutine frame, so the callback's reference stays valid while the routine is
    // suspended at the co_yield.
    std::optional<std::string> text;
    // Named first: g++ 12 destroys temporaries inside a co_yield expression twice.
    Enumerator loading = TextData::LoadTextProcess(
        DataPath(*record), [&text](std::optional<std::string> loaded) { text = std::move(loaded); }, record->Catalog());
    co_yield loading;
    if (text) Load(*record, *text);
}

void PropertyStorage::Save(const IPropertyStorage& record) {
    std::string text = Serializator::ToTextData(record);
    if (record.Encrypted()) text = Utilities::CryptUtils::Encrypt(text, KEY());
    TextData::SaveText(DataPath(record), text, record.Catalog());
}

void PropertyStorage::OnLaunch() { Utilities::OnceAccess::GetAccess("PropertyStorage"); }

void PropertyStorage::Reset() { loadedStorages().clear(); }

} // namespace Korvane::Serialization
