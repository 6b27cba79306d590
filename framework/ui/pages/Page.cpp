/*
 * Keeps the one process-wide page state and carries out page switches on it. Show either runs at
 * once or, while IsAnimating is true, goes into showQueue, which the ShowQueue routine empties one
 * entry per step. A running show sets the current page and history, calls the page's extensions,
 * gives the live registered panels their modes, then refreshes the UI and raises onShow. Animated
 * panels take tokens from the shared animations list, and those tokens make IsAnimating true and
 * hold back the next show. Initialize must run before a show can take effect.
 */
#include "framework/ui/pages/Page.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/extensions/History.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/UIPanel.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <utility>

namespace Korvane::UI {
namespace {

constexpr std::int32_t historySize = 100;

struct ManagerState {
    std::shared_ptr<Serialization::Storage<Page>> storage;
    // In registration order; a link ID taken by an earlier panel stays with it.
    std::vector<std::pair<std::int32_t, std::weak_ptr<UIPanel>>> panelLinks;
    bool isInitialized = false;
    std::deque<std::function<void()>> showQueue;
    Event<std::shared_ptr<Page>> onShow;
    Utilities::History<std::shared_ptr<Page>> history{historySize};
    std::shared_ptr<Page> current;
    std::shared_ptr<std::vector<std::uint64_t>> animations = std::make_shared<std::vector<std::uint64_t>>();
    std::shared_ptr<Coroutines::CoroutineCore::Routine> queue;
    Event<>::Token unloadToken = 0;
    bool unloadHooked = false;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

// Code outside the manager (extensions, panels of game screens, show handlers) must not leave a
// show half done: each failure is logged and the switch goes on.
template <class Action> void Isolated(Action&& action) {
    try {
        action();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void SetMode(UIPanel& panel, Page::Mode mode, bool immediate) {
    switch (mode) {
    case Page::Mode::Enable:
        panel.SetVisible(true, immediate);
        break;
    case Page::Mode::Disable:
        panel.SetVisible(false, immediate);
        break;
    case Page::Mode::Ignore:
        break;
    }
}

} // namespace

std::shared_ptr<UIPanel> Page::PanelInfo::panel() const { return Page::GetPanel(linkID); }

void Page::PanelInfo::Serialize(Serialization::Writer& writer) const {
    writer.Write("linkID", linkID);
    writer.Write("mode", mode);
}

void Page::PanelInfo::Deserialize(const Serialization::Reader& reader) {
    reader.Read("linkID", linkID);
    reader.Read("mode", mode);
}

void Page::Serialize(Serialization::Writer& writer) const {
    writer.Write("ID", id);
    writer.Write("storageElementFlags", flags);
    writer.Write("defaultMode", defaultMode);
    // Entries equal to the default can be dropped because SwitchPanels gives unlisted panels
    // defaultMode anyway. With defaultMode Disable, the Enable and Ignore entries are written and
    // a Disable entry is not.
    std::vector<std::shared_ptr<PanelInfo>> differing;
    for (const auto& entry : panels)
        if (entry && entry->mode != defaultMode) differing.push_back(entry);
    writer.Write("panels", differing);
    writer.Write("extensions", extensions);
}

void Page::Deserialize(const Serialization::Reader& reader) {
    reader.Read("ID", id);
    reader.Read("storageElementFlags", flags);
    reader.Read("defaultMode", defaultMode);
    panels.clear();
    for (auto& entry : reader.ReadCollection<std::shared_ptr<PanelInfo>>("panels"))
        if (entry) panels.push_back(std::move(entry));
    extensions.clear();
    for (auto& extension : reader.ReadCollection<std::shared_ptr<PageExtension>>("extensions"))
        if (extension) extensions.push_back(std::move(extension));
}

void Page::Show(bool immediate) {
    ManagerState& state = State();
    if (IsAnimating()) {
        state.showQueue.push_back([self = shared_from_this(), immediate] { self->Show(immediate); });
        return;
    }
    // Tested after the queue check, so it is judged when the show really runs: with page A current
    // and shows of B then A queued, A is not skipped, because B is current by then.
    if (state.current.get() == this) return;
    // Set before any outside code runs, so extensions, panels and handlers that ask for the
    // current page already get this one.
    state.current = shared_from_this();
    state.history.Next(state.current);
    for (const auto& extension : extensions)
        if (extension) Isolated([&] { extension->OnShow(); });
    SwitchPanels(immediate);
    Isolated([] { UIRefresh::Invoke(); });
    state.onShow.InvokeIsolated([](const std::exception_ptr& error) { Engine::Debug::LogException(error); },
                                state.current);
}

void Page::SwitchPanels(bool immediate) {
    // Strong copies, because switching a panel runs outside code that may register panels or
    // release one while these loops run.
    std::vector<std::shared_ptr<UIPanel>> working;
    for (const auto& [link, panel] : State().panelLinks)
        if (auto alive = panel.lock()) working.push_back(std::move(alive));
    for (const auto& entry : panels) {
        if (!entry) continue;
        const auto panel = entry->panel();
        if (!panel || !Engine::IsAlive(panel->gameObject())) continue;
        // Erased for every mode, Ignore included, so the default below cannot override a listed
        // panel. With panels 1, 2 and 3 registered, defaultMode Disable and only 2 listed as
        // Enable, 2 is shown and 1 and 3 are hidden.
        std::erase(working, panel);
        Isolated([&] { SetMode(*panel, entry->mode, immediate); });
    }
    for (const auto& panel : working)
        if (Engine::IsAlive(panel->gameObject())) Isolated([&] { SetMode(*panel, defaultMode, immediate); });
}

Enumerator Page::ShowAndWait() {
    Enumerator before = WaitAnimation();
    co_yield before;
    Show(false);
    // A show that ran has already taken the tokens of the panels it animates, so this wait covers
    // their clips; if nothing animates it ends at its first step.
    Enumerator after = WaitAnimation();
    co_yield after;
}

Serialization::Storage<Page>& Page::storage() {
    auto& storage = State().storage;
    if (!storage)
        storage =
            std::make_shared<Serialization::Storage<Page>>("Pages", Serialization::TextCatalog::StreamingAssets, true);
    return *storage;
}

void Page::SetStorage(std::shared_ptr<Serialization::Storage<Page>> catalogue) {
    State().storage = std::move(catalogue);
}

void Page::OnLaunch() {
    Initialize();
    if (const auto page = GetDefault()) page->Show(false);
    ManagerState& state = State();
    if (state.unloadHooked) return;
    state.unloadHooked = true;
    state.unloadToken = Utilities::OnLaunchAttribute::unload().Add([] {
        ManagerState& manager = State();
        // The show queue routine keeps running after this, but IsAnimating is true until the next
        // Initialize, so it runs nothing.
        manager.isInitialized = false;
        // Without this, the next launch could not show the default page when it was also the last
        // one shown: Show would return at its same-page test.
        manager.current.reset();
        manager.history.Clear();
    });
}

void Page::Initialize() {
    ManagerState& state = State();
    if (state.isInitialized) return;
    state.panelLinks.clear();
    RegisterPanels();
    // Set once the panels are registered and before the queue starts, because the queue runs
    // deferred shows only while the manager is initialised.
    state.isInitialized = true;
    // One queue for the whole run, however often the launch initialises again.
    if (!state.queue || state.queue->IsComplete()) state.queue = Coroutines::GlobalCoroutine::Run(ShowQueue());
}

void Page::RegisterPanels() {
    ManagerState& state = State();
    for (const auto& panel : Behaviour::GetAll<UIPanel>()) {
        const auto holder = std::find_if(state.panelLinks.begin(), state.panelLinks.end(),
                                         [&panel](const auto& link) { return link.first == panel->linkID; });
        // A link whose panel has died is free again: the old entry goes and the new panel is
        // appended at the end. If live panel A holds link 5, a new panel B with 5 gets only the
        // warning until A is gone and this runs again.
        if (holder == state.panelLinks.end() || holder->second.expired()) {
            if (holder != state.panelLinks.end()) state.panelLinks.erase(holder);
            state.panelLinks.emplace_back(panel->linkID, panel);
            continue;
        }
        if (holder->second.lock() != panel)
            Engine::Debug::LogWarning("Two panels carry the link ID " + std::to_string(panel->linkID) +
                                      ": the first one keeps it");
    }
}

bool Page::IsInitialized() { return State().isInitialized; }

std::shared_ptr<Page> Page::Get(std::string_view id) {
    for (const auto& page : storage().items())
        if (page->id == id) return page;
    return nullptr;
}

std::shared_ptr<Page> Page::GetDefault() { return storage().GetDefault(); }

std::shared_ptr<Page> Page::GetCurrent() {
    auto current = State().history.Current();
    return current ? current : GetDefault();
}

std::shared_ptr<Page> Page::GetWithTag(std::string_view tag) {
    for (const auto& page : storage().items())
        if (PageTagExtensions::HasTag(*page, tag)) return page;
    return nullptr;
}

std::shared_ptr<UIPanel> Page::GetPanel(std::string_view name) {
    for (const auto& [link, weak] : State().panelLinks) {
        const auto panel = weak.lock();
        const auto object = panel ? panel->gameObject() : nullptr;
        if (object && object->name() == name) return panel;
    }
    return nullptr;
}

std::shared_ptr<UIPanel> Page::GetPanel(std::int32_t linkID) {
    for (const auto& [link, panel] : State().panelLinks)
        if (link == linkID) return panel.lock();
    return nullptr;
}

// An uninitialised manager counts as busy, so a show asked for before the launch is queued instead
// of meeting an empty panel list.
bool Page::IsAnimating() { return !State().isInitialized || HasActiveAnimations(); }

bool Page::HasActiveAnimations() { return !State().animations->empty(); }

std::shared_ptr<ActiveAnimation> Page::NewActiveAnimation() {
    return std::make_shared<ActiveAnimation>(State().animations);
}

Enumerator Page::WaitAnimation() {
    while (IsAnimating()) co_yield nullptr;
}

void Page::Back() {
    if (IsAnimating()) return;
    auto& history = State().history;
    if (!history.HasPrevious()) return;
    if (const auto page = history.Back()) page->Show(false);
}

// Moving current along with the cursor keeps Show's same-page test right: with history A, B and B
// current, this makes A current, so B can be shown again, while showing A returns at once.
void Page::HistoryBack() {
    if (IsAnimating()) return;
    ManagerState& state = State();
    if (!state.history.HasPrevious()) return;
    const auto page = state.history.Back();
    if (page == state.current) return;
    state.current = page;
}

Event<std::shared_ptr<Page>>& Page::onShow() { return State().onShow; }

std::shared_ptr<Page> Page::current() { return State().current; }

std::vector<std::shared_ptr<Page>> Page::HistoryEntries() {
    const auto entries = State().history.GetAll();
    return {entries.begin(), entries.end()};
}

std::int32_t Page::HistoryIndex() { return State().history.Index(); }

std::size_t Page::QueueCount() { return State().showQueue.size(); }

void Page::Reset() {
    ManagerState& state = State();
    // Removed before the flag is cleared, or the next OnLaunch would add a second handler.
    if (state.unloadHooked) Utilities::OnLaunchAttribute::unload().Remove(state.unloadToken);
    state.storage.reset();
    state.panelLinks.clear();
    state.isInitialized = false;
    state.showQueue.clear();
    state.onShow.Clear();
    state.history.Clear();
    state.current.reset();
    // Tokens still held elsewhere keep their own list and no longer count here.
    state.animations = std::make_shared<std::vector<std::uint64_t>>();
    state.unloadHooked = false;
    state.queue.reset();
}

Enumerator Page::ShowQueue() {
    for (;;) {
        // Every frame passes here: the page state is written only for a panel that shows it.
        if (DebugTools::DebugPanel::IsActive()) {
            DebugTools::DebugPanel::Log("Is Animating", "UI", IsAnimating() ? "True" : "False");
            const auto page = GetCurrent();
            DebugTools::DebugPanel::Log("Current Page ID", "UI", page ? page->id : std::string());
        }
        ManagerState& state = State();
        // At most one show per step: with B and C queued, B runs and, if its panels animate, C
        // stays until their tokens are gone.
        if (!IsAnimating() && !state.showQueue.empty()) {
            // Taken out before it runs, because the show can reach code that queues more shows or
            // calls Reset, which would change the deque under the running function.
            auto action = std::move(state.showQueue.front());
            state.showQueue.pop_front();
            Isolated(action);
        }
        co_yield nullptr;
    }
}

} // namespace Korvane::UI
