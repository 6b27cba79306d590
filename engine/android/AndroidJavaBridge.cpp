/*
 * Records bridge calls in one process-wide log and answers text methods from a table. Objects and
 * classes write to the same state, so the log keeps their calls in a single order until Reset.
 */
#include "engine/android/AndroidJavaBridge.h"

#include <map>
#include <utility>

namespace Engine {
namespace {

struct BridgeState {
    std::vector<AndroidCall> calls;
    std::map<std::pair<std::string, std::string>, std::string> answers;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

} // namespace

void AndroidJavaObject::Call(const std::string& method, std::vector<std::string> arguments) const {
    State().calls.push_back({owner, method, std::move(arguments)});
}

std::string AndroidJavaObject::CallString(const std::string& method, std::vector<std::string> arguments) const {
    // The call is logged even when no answer is set; the arguments play no part in the lookup.
    Call(method, std::move(arguments));
    const auto found = State().answers.find({owner, method});
    return found == State().answers.end() ? std::string() : found->second;
}

AndroidJavaClass::AndroidJavaClass(std::string className) : name(std::move(className)) {
    State().calls.push_back({name, "<class>", {}});
}

std::shared_ptr<AndroidJavaObject> AndroidJavaClass::CallStaticObject(const std::string& method) const {
    State().calls.push_back({name, method, {}});
    // The object carries the class's own name, so answers set for that class also serve its
    // objects.
    return std::make_shared<AndroidJavaObject>(name);
}

// This is the live log, not a snapshot: later calls appear in it and may move its elements.
const std::vector<AndroidCall>& AndroidJavaClass::Calls() { return State().calls; }

void AndroidJavaClass::SetAnswer(const std::string& className, const std::string& method, std::string answer) {
    State().answers[{className, method}] = std::move(answer);
}

void AndroidJavaClass::Reset() { State() = BridgeState{}; }

} // namespace Engine
