/*
 * Writes the two sign-in records to the player save and reads them back, each value under its own
 * key; a key must be the same in Serialize and Deserialize, or that value is not restored.
 */
#include "services/signin/AuthData.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/meta/clock/MetaClock.h"

namespace Korvane::Services {

// The expiry starts at the moment of creation, so a new record never claims a token that is valid
// into the future.
AuthData::AuthData() : tokenExpires(KMatchThree::Meta::MetaClock::Now()) {}

void AuthData::Serialize(Serialization::Writer& writer) const {
    writer.Write("token", token);
    writer.Write("ticket", ticket);
    writer.Write("playfabID", playfabID);
    writer.Write("tokenExpires", tokenExpires);
    writer.Write("username", username);
}

void AuthData::Deserialize(const Serialization::Reader& reader) {
    reader.Read("token", token);
    reader.Read("ticket", ticket);
    reader.Read("playfabID", playfabID);
    reader.Read("tokenExpires", tokenExpires);
    reader.Read("username", username);
}

void AuthApple::Serialize(Serialization::Writer& writer) const {
    writer.Write("code", code);
    writer.Write("token", token);
    writer.Write("nickname", nickname);
    writer.Write("email", email);
    writer.Write("userID", userID);
}

// Fills the fields in place, under the same keys as Serialize above.
void AuthApple::Deserialize(const Serialization::Reader& reader) {
    reader.Read("code", code);
    reader.Read("token", token);
    reader.Read("nickname", nickname);
    reader.Read("email", email);
    reader.Read("userID", userID);
}

} // namespace Korvane::Services
