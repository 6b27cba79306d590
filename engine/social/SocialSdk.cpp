/*
 * Answers the sign-in calls locally from one shared flag and counter: callbacks run synchronously
 * inside the call, and a log-in changes no state.
 */
#include "engine/social/SocialSdk.h"

namespace Engine {
namespace {

struct SocialState {
    bool initialized = false;
    int activations = 0;
};

SocialState& State() {
    static SocialState state;
    return state;
}

} // namespace

bool SocialSdk::IsInitialized() { return State().initialized; }

void SocialSdk::Init(const std::function<void()>& completed) {
    // Set before the callback, which can therefore already see IsInitialized return true; an empty
    // callback is allowed.
    State().initialized = true;
    if (completed) completed();
}

void SocialSdk::ActivateApp() { ++State().activations; }

int SocialSdk::activations() { return State().activations; }

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>&, const std::function<void()>& completed) {
    if (completed) completed();
}

bool SocialSdk::IsLoggedIn() { return false; }

std::string SocialSdk::AccessToken() { return {}; }

void SocialSdk::Reset() { State() = SocialState{}; }

} // namespace Engine
