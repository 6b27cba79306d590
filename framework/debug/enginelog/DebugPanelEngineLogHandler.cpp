/*
 * Mirrors engine log messages into the debug panel, one shared record per distinct message, stack
 * trace and type. Initialize hooks the engine log; a message from another thread waits in a locked
 * queue until Drain replays it in the early update, and the rest goes straight on. GetMessage
 * hides secrets, cuts the text, then reuses a known record or makes a new one, dropping the oldest
 * while the limits on count and text would be exceeded. The panel is given the record pointer, and
 * the nested Message type recognises repeats by that pointer.
 */
#include "framework/debug/enginelog/DebugPanelEngineLogHandler.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/MainThread.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "framework/debug/panel/TextHash.h"
#include "framework/debug/secrets/SecretTexts.h"

#include <deque>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace Korvane::DebugTools {
namespace {

using Record = DebugPanelEngineLogHandler::EngineLogMessage;
using LogType = DebugPanelEngineLogHandler::LogType;
using Key = std::tuple<std::string, std::string, LogType>;
using KeyView = std::tuple<std::string_view, std::string_view, LogType>;

// Records are found by their three values, not by the combined hash alone, so two messages whose
// hashes collide stay two records.
struct KeyHash {
    using is_transparent = void;
    // Lookups use views, so finding a known message needs no string copies. The overload for
    // stored keys forwards here because both forms must hash alike.
    std::size_t operator()(const KeyView& key) const {
        return static_cast<std::uint32_t>(Record::Hash(std::get<0>(key), std::get<1>(key), std::get<2>(key)));
    }
    std::size_t operator()(const Key& key) const {
        return (*this)(KeyView(std::get<0>(key), std::get<1>(key), std::get<2>(key)));
    }
};

struct KeyEqual {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& left, const B& right) const {
        return std::get<2>(left) == std::get<2>(right) &&
               std::string_view(std::get<0>(left)) == std::string_view(std::get<0>(right)) &&
               std::string_view(std::get<1>(left)) == std::string_view(std::get<1>(right));
    }
};

struct Pending {
    std::string message;
    std::string stackTrace;
    LogType logType;
};

// The map, the age queue and the name set describe the same records and must change together, with
// textLength as the byte total of their messages and traces. The lock covers just the pending
// list; the other members are used without it, which is why messages from other threads are queued
// first.
struct MirrorState {
    std::unordered_map<Key, std::shared_ptr<const Record>, KeyHash, KeyEqual> messages;
    std::deque<std::shared_ptr<const Record>> age;
    std::unordered_set<std::string> names;
    std::size_t textLength = 0;
    bool initialized = false;
    std::mutex pendingLock;
    std::vector<Pending> pending;
};

MirrorState& State() {
    static MirrorState state;
    return state;
}

// Removes the oldest record from all the bookkeeping and its entry from the panel. The age queue
// must not be empty; both callers check this.
void Forget(MirrorState& state) {
    // A copy of the pointer, not a reference: it keeps the record alive through the removals
    // below, which still read its texts and key.
    const auto oldest = state.age.front();
    state.age.pop_front();
    state.messages.erase(Key(oldest->message, oldest->stackTrace, oldest->logType));
    state.names.erase(oldest->key());
    state.textLength -= oldest->message.size() + oldest->stackTrace.size();
    DebugPanel::RemoveEntry(oldest->key(), DebugPanelEngineLogHandler::GroupOf(oldest->logType));
}

// Two records whose hashes collide would share the title "~Type (hash)", and so one panel entry;
// the later one gets a numbered title of its own.
std::string UniqueName(const MirrorState& state, std::string_view message, std::string_view stackTrace,
                       LogType logType) {
    std::string base = "~" + std::string(DebugPanelEngineLogHandler::TypeName(logType)) + " (" +
                       std::to_string(Record::Hash(message, stackTrace, logType)) + ")";
    // Numbering starts at 2: if "~Error (123)" is taken, the next is "~Error (123) #2", then "#3".
    // Names of forgotten records are free again.
    std::string name = base;
    for (int copy = 2; state.names.contains(name); ++copy) name = base + " #" + std::to_string(copy);
    return name;
}

// The length is in bytes and the result may be shorter. Cutting a two-byte character at length 1
// finds a continuation byte there, steps back to 0 and gives an empty text.
std::string_view Cut(std::string_view text, std::size_t length) {
    if (text.size() <= length) return text;
    // Never cut inside a UTF-8 character.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u) --length;
    return text.substr(0, length);
}

} // namespace

// Members are initialised in the order the class declares them, so hashCode has to be declared
// ahead of message and stackTrace: Hash reads the parameters that those two move from.
Record::EngineLogMessage(std::string message, std::string stackTrace, LogType logType, std::string key)
    : hashCode(Hash(message, stackTrace, logType)), message(std::move(message)), stackTrace(std::move(stackTrace)),
      logType(logType), entryName(std::move(key)) {}

// The arithmetic is unsigned so that overflow wraps instead of being undefined. With a message
// hash of 1, a type value of 0 and a trace hash of 0, the steps give 397, then 157609, which the
// last step leaves unchanged.
std::int32_t Record::Hash(std::string_view message, std::string_view stackTrace, LogType logType) {
    std::uint32_t hash = static_cast<std::uint32_t>(TextHash(message)) * 397u;
    hash = (hash ^ static_cast<std::uint32_t>(logType)) * 397u;
    hash ^= static_cast<std::uint32_t>(TextHash(stackTrace));
    return static_cast<std::int32_t>(hash);
}

// Measured with CharacterCount, unlike the text limit, which works on byte sizes.
std::int32_t Record::Length() const {
    return static_cast<std::int32_t>(CharacterCount(message) + CharacterCount(stackTrace));
}

std::shared_ptr<DebugPanel::IMessage> DebugPanelEngineLogHandler::Message::TryToEmitFor(const DebugValue& value) const {
    // The exact pointer type is tested first because the reference form of any_cast throws on a
    // mismatch; null tells the caller that the value is not a log record.
    if (!value.HasValue() || value.Type() != typeid(std::shared_ptr<const Record>)) return nullptr;
    auto message = std::make_shared<Message>();
    message->value = std::any_cast<const std::shared_ptr<const Record>&>(value.Object());
    return message;
}

bool DebugPanelEngineLogHandler::Message::Update(const DebugValue& other) {
    if (!other.HasValue() || other.Type() != typeid(std::shared_ptr<const Record>)) return false;
    // Comparing pointers is enough, since GetMessage returns the same record for a repeated
    // message as long as that record is kept.
    return std::any_cast<const std::shared_ptr<const Record>&>(other.Object()) == value;
}

void DebugPanelEngineLogHandler::Initialize() {
    MirrorState& state = State();
    if (state.initialized) return;
    // Clear leaves this flag set, so the listener and the system are not added a second time
    // afterwards.
    state.initialized = true;
    // The listener receives no stack trace, so messages arriving this way are recorded with an
    // empty one.
    Engine::Debug::AddListener(
        [](Engine::LogType type, const std::string& message) { OnLogMessage(message, {}, KindOf(type)); });
    Engine::PlayerLoop::AddSystem(Engine::PlayerLoopPhase::EarlyUpdate, [] { Drain(); });
}

void DebugPanelEngineLogHandler::OnLogMessage(std::string_view message, std::string_view stackTrace, LogType logType) {
    // Until a main thread is recorded, messages are handled at once on whichever thread logs them.
    if (Engine::MainThread::IsRecorded() && !Engine::MainThread::IsCurrent()) {
        MirrorState& state = State();
        std::lock_guard guard(state.pendingLock);
        state.pending.push_back({std::string(message), std::string(stackTrace), logType});
        return;
    }
    const auto record = GetMessage(message, stackTrace, logType);
    DebugPanel::Log(record->key(), GroupOf(logType), record);
}

std::shared_ptr<const Record> DebugPanelEngineLogHandler::GetMessage(std::string_view message,
                                                                     std::string_view stackTrace, LogType logType) {
    // Hiding comes before the lookup, so the stored texts, the hash and the title come from the
    // hidden form, and messages that become equal through hiding share one record.
    const std::string hiddenMessage = SecretTexts::Hide(message);
    const std::string hiddenTrace = SecretTexts::Hide(stackTrace);
    // One record never holds more than the whole cap, so it cannot push every other record out and
    // still overflow.
    const std::string_view keptMessage = Cut(hiddenMessage, maxText);
    // The trace gets what the message left of the limit; a message that fills it leaves an empty
    // trace.
    const std::string_view keptTrace = Cut(hiddenTrace, maxText - keptMessage.size());
    MirrorState& state = State();
    // A repeat does not move the record in the age queue, so records are dropped by when they were
    // first made, not by when they were last seen.
    if (const auto found = state.messages.find(KeyView(keptMessage, keptTrace, logType)); found != state.messages.end())
        return found->second;
    // Room is made before the new record is added. As its length is within maxText, the text
    // condition is met at the latest when the queue is empty. The title is chosen after that, so
    // it can reuse one just freed.
    const std::size_t length = keptMessage.size() + keptTrace.size();
    while (!state.age.empty() && (state.age.size() >= maxRecords || state.textLength + length > maxText)) Forget(state);
    auto record = std::make_shared<const Record>(std::string(keptMessage), std::string(keptTrace), logType,
                                                 UniqueName(state, keptMessage, keptTrace, logType));
    state.messages.emplace(Key(record->message, record->stackTrace, logType), record);
    state.age.push_back(record);
    state.names.insert(record->key());
    // Must add the same byte sizes that Forget later subtracts, or the unsigned total would drift
    // or wrap.
    state.textLength += length;
    return record;
}

LogType DebugPanelEngineLogHandler::KindOf(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
        return LogType::Error;
    case Engine::LogType::Warning:
        return LogType::Warning;
    case Engine::LogType::Exception:
        return LogType::Exception;
    case Engine::LogType::Log:
        break;
    }
    return LogType::Log;
}

// Asserts share the "Log" group although TypeName still titles them "Assert". OnLogMessage and
// Forget both take the group from here, so an entry is removed from the group it was logged to.
std::string_view DebugPanelEngineLogHandler::GroupOf(LogType logType) {
    switch (logType) {
    case LogType::Error:
        return "Error";
    case LogType::Warning:
        return "Warning";
    case LogType::Exception:
        return "Exception";
    case LogType::Assert:
    case LogType::Log:
        break;
    }
    return "Log";
}

std::string_view DebugPanelEngineLogHandler::TypeName(LogType logType) {
    switch (logType) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Exception:
        return "Exception";
    case LogType::Log:
        break;
    }
    return "Log";
}

std::size_t DebugPanelEngineLogHandler::RecordCount() { return State().messages.size(); }

std::size_t DebugPanelEngineLogHandler::TextLength() { return State().textLength; }

void DebugPanelEngineLogHandler::Drain() {
    MirrorState& state = State();
    std::vector<Pending> pending;
    {
        std::lock_guard guard(state.pendingLock);
        // Swapping keeps the lock short: other threads can go on queueing while the batch is
        // replayed in its arrival order, and messages they add meanwhile wait for the next call.
        pending.swap(state.pending);
    }
    for (const Pending& message : pending) OnLogMessage(message.message, message.stackTrace, message.logType);
}

void DebugPanelEngineLogHandler::Clear() {
    // Records go through Forget so that their panel entries disappear too; queued messages are
    // then dropped without having been shown.
    MirrorState& state = State();
    while (!state.age.empty()) Forget(state);
    std::lock_guard guard(state.pendingLock);
    state.pending.clear();
}

} // namespace Korvane::DebugTools
