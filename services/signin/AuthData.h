#pragma once

#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/text/DateTime.h"

#include <string>

namespace Korvane::Services {

/// The back-end service's login data in the player save.
class AuthData final : public Serialization::GameData::Module {
public:
    AuthData();
    /// Writes "token", "ticket", "playfabID", "tokenExpires" and "username".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

    std::string token;
    std::string ticket;
    std::string playfabID;
    DateTime tokenExpires;
    std::string username = "Player";
};

/// The Sign-in-with-Apple data in the player save.
class AuthApple final : public Serialization::GameData::Module {
public:
    /// Writes "code", "token", "nickname", "email" and "userID".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

    std::string code;
    std::string token;
    std::string nickname;
    std::string email;
    std::string userID;
};

} // namespace Korvane::Services
