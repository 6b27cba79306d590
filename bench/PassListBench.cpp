// One frame of the season pass's page while its list of 30 tier rows scrolls, through the launched game and the
// shipped content: the list's content moves (through the scroll, so the page hears the move as a finger's), and the
// loop steps at 60 frames a second. Two cases: the frame alone, and the frame drawn at 540x960 too.

#include "GameBenchFixture.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/flow/MenuScreens.h"
#include "game/screens/pass/OrvantaPassPage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

using BenchFixture::frameStep;
using Korvane::Store::PassData;

/// The page of a running pass at tier 12 of 30, shown through the page manager once its opening has ended; none
/// when it does not open.
std::shared_ptr<OrvantaPassPage> OpenPassPage() {
    static std::optional<KMatchThree::MenuScreens> menu;
    BenchFixture::LaunchGameOnce("kmt-pass-bench");
    if (!menu) {
        menu.emplace();
        menu->Open();
        BenchFixture::FramesUntilPage("Lobby");
        const auto data = KMatchThree::Meta::PlayerData::orvantaPassData();
        // As a start left it and the page already showed it, so the page opens without its unlock animation.
        data->currentPassID = data->lastPassID = PassData::GetNowID();
        data->pass_seasons = 2;
        data->passEndDate = PassData::GetNextMonth();
        data->level = data->level_popup = 12;
        data->star = data->star_popup = 1;
        data->restarted = false;
        if (const auto page = OrvantaPassPage::Find()) page->Init();
        OrvantaPass::OpenPassPage();
        BenchFixture::FramesUntilPage(OrvantaPassPage::pageID);
    }
    const auto page = OrvantaPassPage::Find();
    for (int frame = 0; page && page->IsOpening() && frame < 600; ++frame) Engine::PlayerLoop::RunFrame(frameStep);
    return page && !page->IsOpening() ? page : nullptr;
}

// Moves the list by a step of the scroll's range each frame, turning back at its ends.
class ListScroller {
public:
    explicit ListScroller(std::shared_ptr<Engine::UI::ScrollRect> scroll) : scroll(std::move(scroll)) {}
    void Step(float step) {
        float at = scroll->normalizedPosition().y + direction * step;
        if (at <= 0 || at >= 1) {
            at = at <= 0 ? 0 : 1;
            direction = -direction;
        }
        scroll->SetNormalizedPosition({0, at});
    }

private:
    std::shared_ptr<Engine::UI::ScrollRect> scroll;
    float direction = -1;
};

std::shared_ptr<Engine::UI::ScrollRect> ListOf(const OrvantaPassPage& page) {
    const auto view = page.scrollViewRect ? page.scrollViewRect->gameObject() : nullptr;
    return view ? view->GetComponent<Engine::UI::ScrollRect>() : nullptr;
}

void BM_PassListScrollFrame(benchmark::State& state) {
    const auto page = OpenPassPage();
    const auto scroll = page ? ListOf(*page) : nullptr;
    if (!scroll) return state.SkipWithError("the pass page did not open with its list");
    ListScroller scroller(scroll);
    for (auto _ : state) {
        scroller.Step(0.01f);
        Engine::PlayerLoop::RunFrame(frameStep);
    }
    state.counters["rows"] = static_cast<double>(page->passItems.size());
}
BENCHMARK(BM_PassListScrollFrame);

void BM_PassListScrollFrameDrawn(benchmark::State& state) {
    const auto page = OpenPassPage();
    const auto scroll = page ? ListOf(*page) : nullptr;
    if (!scroll) return state.SkipWithError("the pass page did not open with its list");
    const auto device = Engine::CreateHeadlessDevice(540, 960);
    ListScroller scroller(scroll);
    for (auto _ : state) {
        scroller.Step(0.01f);
        BenchFixture::DrawnFrame(*device);
    }
}
BENCHMARK(BM_PassListScrollFrameDrawn);

} // namespace
