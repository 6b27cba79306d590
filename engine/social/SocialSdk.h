#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// The social network's sign-in SDK. This build carries none: it initialises at once and every
/// log-in reports that nobody signed in.
class SocialSdk {
public:
    /// Whether the SDK has been initialised.
    static bool IsInitialized();
    /// Initialises the SDK; the callback runs when that completes.
    static void Init(const std::function<void()>& completed);
    /// Tells the SDK that the application became active.
    static void ActivateApp();
    /// How many activations were sent.
    static int activations();
    /// Asks the player to sign in with those read permissions; the callback runs when the SDK answers.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         const std::function<void()>& completed);
    /// Whether a player is signed in.
    static bool IsLoggedIn();
    /// The current access token's text; empty when nobody is signed in.
    static std::string AccessToken();
    /// Back to an uninitialised SDK (a fresh process, for tests).
    static void Reset();
};

} // namespace Engine
