/*
 * Times frames of a virtualized scroll list that is kept in motion. Setup registers types, a
 * component factory, a card template and an asset manager, since bodies are requested by prefab
 * name and their components are created by class name. Each timed pass runs one player loop frame,
 * and a new flick is simulated only when the list has stopped. Much of this state is global, so
 * the end of the benchmark takes it down again.
 */
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/scroll/VirtualizedScroll.h"
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Korvane::UI::VirtualizedScroll;
using Korvane::UI::VirtualizedScrollItemBody;

/// A store-card-like item: its number goes into the body.
class Card : public Korvane::UI::IVirtualizedScrollItem {
public:
    explicit Card(int number) : number(number) {}
    void SetupBody(const std::shared_ptr<VirtualizedScrollItemBody>& body) override {
        body->gameObject()->SetName("Card " + std::to_string(number));
    }
    // The same name is used for the registered template and for the asset manager's item below;
    // the three have to agree.
    std::string GetBodyPrefabName() const override { return "Card"; }
    int number;
};

/// Frames of a 10,000-entry list flung again each time it comes to rest: the cost of moving the strip,
/// walking the entries and trading bodies with the pool at the edges.
void FlingTenThousandEntries(benchmark::State& state) {
    Engine::MainThread::Record();
    Engine::Debug::SetEchoToStandardError(false);
    Korvane::RegisterCoreTypes();
    Korvane::RegisterSerializationTypes();
    Korvane::RegisterUITypes();
    // Templates name their components by string, and this factory turns the string into an object
    // through the type registry. It relies on the type registrations above.
    Engine::Templates::SetComponentFactory([](std::string_view className) {
        return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
    });
    Engine::TemplateObject card;
    card.name = "Card";
    card.rectTransform = true;
    card.components.push_back({"Korvane.UI.VirtualizedScrollItemBody", Engine::FieldValues({{"size", "500x120"}})});
    Engine::Templates::Register("Card", card);
    Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(
        std::vector<Korvane::ContentManager::AssetManager::Item>{{"Card", ""}}));

    const auto object = Engine::GameObject::CreateWithRectTransform("Scroll");
    // The object stays inactive until its rectangle and friction are set, so the scroll is first
    // enabled with its final values.
    object->SetActive(false);
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
    // Equal minimum and maximum anchors make the size delta the actual size, 540 x 960. At 120 per
    // card, about eight cards fit in the height if spacing is left aside.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({540, 960});
    const auto scroll = object->AddComponent<VirtualizedScroll>();
    scroll->friction = 0.5f;
    object->SetActive(true);
    std::vector<std::shared_ptr<Card>> cards;
    for (int number = 0; number < static_cast<int>(state.range(0)); ++number)
        cards.push_back(std::make_shared<Card>(number));
    scroll->SetList(cards);
    // One frame runs before timing, so the first frame after the list is set is not measured.
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);

    float direction = 1;
    for (auto _ : state) {
        // While the list is still coasting, a pass costs just the frame below. Clamping a huge
        // position yields the far end of the range, which is where the direction turns negative.
        if (scroll->velocity == 0) {
            // Back and forth, so the strip keeps moving through the list instead of resting at an end.
            if (scroll->position >= scroll->Clamp(1e9f)) direction = -1;
            // Tested after the far end, so when both ends fall together, as with a list too short
            // to scroll, the direction ends up as 1.
            if (scroll->position <= 0) direction = 1;
            // Begin, drag and end follow each other as in a real gesture, and the 80 units passed
            // to the last call give the list its new fling.
            scroll->OnBeginDrag();
            scroll->OnDrag({0, 80 * direction});
            scroll->OnEndDrag({0, 80 * direction});
        }
        Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    }
    // The rate flag makes the library divide the frame count by the measured time.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Counted before the list is taken away, so it shows how many bodies serve the 10,000 entries.
    state.counters["live_bodies"] =
        static_cast<double>(Korvane::ContentManager::LiveContext::Global()->GetAll<VirtualizedScrollItemBody>().size());

    // The list goes first, while the pool, the asset manager and the scene are still there. The
    // rest then clears the global state set up above, so it does not carry over to a later
    // benchmark.
    scroll->SetList(nullptr);
    Korvane::Reserve::RemoveAll();
    Korvane::Coroutines::GlobalCoroutine::Reset();
    Korvane::ContentManager::AssetManager::Reset();
    Engine::Scene::Clear();
    Engine::Templates::Clear();
}
BENCHMARK(FlingTenThousandEntries)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
