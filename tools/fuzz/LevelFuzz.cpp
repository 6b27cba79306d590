// Feeds arbitrary text to the level file's reading and checks, then builds the board of every level
// they accept: nothing may crash, a build may not outlast its frame budget, and every refusal names
// its fault.
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "game/board/field/Field.h"
#include "game/board/levels/LevelFileCheck.h"
#include "game/board/levels/LevelScriptBase.h"
#include "tools/board_dump/BoardDump.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A level that builds takes a few dozen frames; one that needs more waits for something that never comes.
constexpr int buildFrames = 600;

bool Initialize() {
    Engine::MainThread::Record();
    Engine::Debug::SetEchoToStandardError(false);
    Engine::ApplicationPaths::SetContentFolder(LEVEL_FUZZ_CONTENT_DIR);
    KMatchThree::Tools::BoardDump::RegisterTypes();
    Korvane::Coroutines::GlobalCoroutine::Instance();
    return true;
}

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "level fuzz: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialized = Initialize();
    (void)initialized;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto script = KMatchThree::Core::LevelScriptBase::LoadScript(text, false);
    const auto faults = KMatchThree::Core::LevelFileCheck::Faults(text, script.get());
    for (const std::string& fault : faults)
        if (fault.empty()) Fault("a refusal without a message");
    if (!faults.empty()) return 0;

    std::string failure;
    const auto field = KMatchThree::Tools::BoardDump::Build(script, 1, buildFrames, failure);
    if (!field && failure.empty()) Fault("a board that was not built without a reason");
    if (!field && failure.find("did not end within") != std::string::npos) Fault(failure);
    Korvane::Spaces::Space::DestroyAll();
    Engine::PlayerLoop::RunFrame(1.0f / 60);
    return 0;
}
