/*
 * Holds one process-wide reachability value, atomic so that threads can read and replace it
 * without a lock.
 */
#include "engine/net/Reachability.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<NetworkReachability> state{NetworkReachability::ReachableViaLocalArea};
}

NetworkReachability Reachability::Current() { return state.load(); }

void Reachability::Set(NetworkReachability value) { state.store(value); }

} // namespace Engine
