/*
 * Keeps the main thread's id and a flag in atomics; the id is stored first, so whoever sees the
 * flag set also finds the id.
 */
#include "engine/platform/MainThread.h"

#include <atomic>
#include <thread>

namespace Engine {
namespace {

std::atomic<bool> recorded{false};
std::atomic<std::thread::id> mainThread{};

} // namespace

void MainThread::Record() {
    mainThread = std::this_thread::get_id();
    recorded = true;
}

bool MainThread::IsCurrent() { return recorded && mainThread.load() == std::this_thread::get_id(); }

bool MainThread::IsRecorded() { return recorded; }

} // namespace Engine
