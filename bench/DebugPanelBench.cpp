#include "framework/debug/enginelog/DebugPanelEngineLogHandler.h"
#include "framework/debug/panel/DebugPanel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Korvane::DebugTools::DebugPanel;
using Korvane::DebugTools::DebugPanelEngineLogHandler;

// The per-frame case: a value logged again under its pair is absorbed by the entry's message.
void BM_LogNumberAgain(benchmark::State& state) {
    DebugPanel::Clear();
    int frame = 0;
    for (auto _ : state) DebugPanel::Log("Frame", "Profiler", ++frame);
    DebugPanel::Clear();
}
BENCHMARK(BM_LogNumberAgain);

void BM_LogTextAgain(benchmark::State& state) {
    DebugPanel::Clear();
    const std::string text = "WaitTask";
    for (auto _ : state) DebugPanel::Log("Current Task", "Gameplay", text);
    DebugPanel::Clear();
}
BENCHMARK(BM_LogTextAgain);

// A message that the engine logs every frame: one record and one entry, found again each time.
void BM_MirrorRepeatedMessage(benchmark::State& state) {
    DebugPanelEngineLogHandler::Clear();
    for (auto _ : state)
        DebugPanelEngineLogHandler::OnLogMessage("The texture is missing", "",
                                                 DebugPanelEngineLogHandler::LogType::Warning);
    DebugPanelEngineLogHandler::Clear();
}
BENCHMARK(BM_MirrorRepeatedMessage);

// Distinct messages past the cap: each one pushes the oldest record and its entry out.
void BM_MirrorDistinctMessagesPastTheCap(benchmark::State& state) {
    DebugPanelEngineLogHandler::Clear();
    int index = 0;
    for (auto _ : state)
        DebugPanelEngineLogHandler::OnLogMessage("message " + std::to_string(++index), "",
                                                 DebugPanelEngineLogHandler::LogType::Log);
    DebugPanelEngineLogHandler::Clear();
}
BENCHMARK(BM_MirrorDistinctMessagesPastTheCap);

} // namespace
