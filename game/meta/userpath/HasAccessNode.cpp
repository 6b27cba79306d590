#include "game/meta/userpath/HasAccessNode.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/App.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/StoreData.h"

namespace Korvane::Store {

bool HasAccessNode::TryGetValue(std::any& value) {
    if (accessKey.empty()) return false;
    // Before the player save exists there is no one to ask; answering false would claim the player
    // lacks the key.
    if (!Core::App::data()) return false;
    const auto store = KMatchThree::Meta::PlayerData::store();
    if (!store) return false;
    value = store->HasAccess(accessKey);
    return true;
}

void HasAccessNode::Serialize(Serialization::Writer& writer) const {
    UserPathValueProvider::Serialize(writer);
    writer.Write("accessKey", accessKey);
}

void HasAccessNode::Deserialize(const Serialization::Reader& reader) {
    UserPathValueProvider::Deserialize(reader);
    reader.Read("accessKey", accessKey);
}

} // namespace Korvane::Store
