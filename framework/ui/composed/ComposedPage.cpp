/*
 * Runs the life of a hosted page as coroutines: Show, Close and Clear each start one. Hiding and
 * showing go through Animation, and pages are swapped or cleared between the two. The stack of
 * pages is the chain of parentPage links that starts at currentPage, which the routines share.
 * Since other routines can run during an animation, currentPage may differ after each wait and has
 * to be read again. OnInitialize must have run before a host can be found by ID or animate through
 * its panel.
 */
#include "framework/ui/composed/ComposedPage.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/colors/UIColorSchemeExtensions.h"
#include "framework/ui/composed/ComposedArea.h"
#include "framework/ui/composed/ComposedElement.h"
#include "framework/ui/composed/Page.h"
#include "framework/ui/pages/UIPanel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Korvane::ComposedPages {
namespace {

// In registration order; a later host of an ID takes the place of the earlier one.
std::vector<std::pair<std::string, std::shared_ptr<ComposedPage>>>& Registry() {
    static std::vector<std::pair<std::string, std::shared_ptr<ComposedPage>>> all;
    return all;
}

} // namespace

std::shared_ptr<ComposedPage> ComposedPage::ByID(std::string_view id) {
    for (const auto& [key, host] : Registry())
        if (key == id) return host;
    return nullptr;
}

std::shared_ptr<ComposedPage> ComposedPage::Any() { return Registry().empty() ? nullptr : Registry().front().second; }

void ComposedPage::ResetRegistry() { Registry().clear(); }

void ComposedPage::Show(const std::shared_ptr<Page>& page) { Coroutines::GlobalCoroutine::Run(Showing(page)); }

void ComposedPage::Close() { Coroutines::GlobalCoroutine::Run(Closing()); }

void ComposedPage::Clear() { Coroutines::GlobalCoroutine::Run(Clearing()); }

std::shared_ptr<Engine::Transform> ComposedPage::GetContainer() {
    const auto object = gameObject();
    if (!object) return nullptr;
    // When the path leads to no object, the elements go directly under the host itself.
    if (const auto found = containerPath.Resolve(*object)) return found->transform();
    return object->transform();
}

std::shared_ptr<Colors::UIColorScheme> ComposedPage::GetColorScheme() { return SchemeByID(colorScheme); }

std::shared_ptr<ContentManager::LiveContext> ComposedPage::GetContext() {
    if (!elements) elements = ContentManager::LiveContext::Create("ComposedPage");
    return elements;
}

bool ComposedPage::IsShown() const {
    const auto object = gameObject();
    return object && object->activeSelf();
}

std::shared_ptr<Button> ComposedPage::backgroundButton() const {
    const auto object = gameObject();
    const auto found = object ? backgroundPath.Resolve(*object) : nullptr;
    return found ? found->GetComponent<Button>() : nullptr;
}

void ComposedPage::KillElements() {
    const auto under = GetContainer();
    if (!under) return;
    // Elements are gathered first and killed afterwards, so the walk over the children is over
    // before a kill can change them. Direct children without a ComposedElement, such as fixed
    // decoration, are left in place.
    std::vector<std::shared_ptr<ComposedElement>> found;
    for (const auto& child : under->Children())
        for (const auto& element : child->GetComponents<ComposedElement>()) found.push_back(element);
    for (const auto& element : found) element->Kill();
}

// The background and the container follow the page shown, also when a sub-page closes and its
// parent is shown again.
void ComposedPage::Arrange(const std::shared_ptr<Page>& page) {
    if (const auto background = backgroundButton()) {
        if (page->backgroundClose) {
            // The button's action holds the host weakly, so it neither keeps the host alive nor
            // calls one that is gone.
            const std::weak_ptr<ComposedPage> self = std::static_pointer_cast<ComposedPage>(shared_from_this());
            background->SetAction([self] {
                if (const auto host = self.lock()) host->BackgroundClose();
            });
        } else {
            background->NoAction();
        }
    }
    if (const auto under = GetContainer())
        if (const auto group = under->gameObject()->GetComponent<Engine::CanvasGroup>())
            group->SetBlocksRaycasts(page->interactable);
}

void ComposedPage::BackgroundClose() {
    // Checked again at the click, because the current page may have changed or gone since the
    // action was set.
    if (currentPage && currentPage->backgroundClose) Close();
}

Enumerator ComposedPage::Showing(std::shared_ptr<Page> page) {
    if (!page) co_return;
    // Example: A is shown and B, with no parent, is asked for, so B is passed to A's ShowSubPage.
    // When B comes back with A as its parentPage, the last test fails and the routine goes on to
    // the swap below.
    if (IsShown() && currentPage && currentPage != page && page->parentPage != currentPage) {
        // The page goes on top of the shown one; ShowSubPage asks for this routine again.
        const auto under = currentPage;
        under->ShowSubPage(page);
        co_return;
    }
    Enumerator hide = Animation(false);
    co_yield hide;
    // The elements already in the container are switched off, not killed, because their page may
    // be a parent that Closing returns to. Children that are not elements stay as they are.
    if (const auto under = GetContainer())
        for (const auto& child : under->Children())
            if (!child->GetComponents<ComposedElement>().empty()) child->SetActive(false);
    // Set before Build, so that GetCurrentPage already gives the new page while its elements are
    // being made.
    currentPage = page;
    if (!page->IsBuilt()) page->Build(std::dynamic_pointer_cast<IPageContainer>(shared_from_this()));
    // The frame around the container wears the host's scheme too.
    if (const auto scheme = GetColorScheme()) Colors::UIColorSchemeExtensions::Repaint(gameObject(), scheme);
    Arrange(page);
    page->Show();
    if (const auto own = transform()) own->SetAsLastSibling();
    Enumerator show = Animation(true);
    co_yield show;
}

Enumerator ComposedPage::Closing() {
    // With no page there is nothing to return to: leftover elements are killed and the host's
    // visibility is not touched.
    if (!currentPage) {
        KillElements();
        co_return;
    }
    // The page to close is the one shown when the close was asked for; a show may replace it while
    // the host hides, and then only the closed page and its skipped parents go.
    const auto closed = currentPage;
    Enumerator hide = Animation(false);
    co_yield hide;
    closed->Clear();
    closed->Hide();
    auto parent = closed->parentPage;
    // Parents that are no longer actual are dropped on the way. With A under B under C, where only
    // A is actual, closing C clears C and B, stops at A and shows A again.
    while (parent && !parent->isActual) {
        parent->Clear();
        parent->Hide();
        parent = parent->parentPage;
    }
    if (currentPage != closed) co_return;
    // The host was hidden above and stays so, as no page is left to show.
    if (!parent) {
        currentPage = nullptr;
        KillElements();
        co_return;
    }
    currentPage = parent;
    // The background action and the raycast setting still belong to the closed page, so they are
    // set again for the parent.
    Arrange(parent);
    parent->Show();
    if (const auto listener = std::dynamic_pointer_cast<UI::IUIRefresh>(parent)) listener->Refresh();
    Enumerator show = Animation(true);
    co_yield show;
}

Enumerator ComposedPage::Clearing() {
    if (currentPage) {
        Enumerator hide = Animation(false);
        co_yield hide;
    }
    // Taken after the hide, so a page that became current during the wait is cleared too. Emptying
    // currentPage first also makes a Closing that is still waiting stop at its own check instead
    // of showing a parent again.
    auto page = std::exchange(currentPage, nullptr);
    while (page) {
        // Unlike in Closing, isActual plays no part here: the whole chain of parents goes.
        page->Clear();
        page->Hide();
        page = page->parentPage;
    }
    KillElements();
}

Enumerator ComposedPage::Animation(bool targetVisibility) {
    if (!ownPanel) {
        if (const auto object = gameObject()) object->SetActive(targetVisibility);
        co_return;
    }
    // The local copy keeps the panel alive across the waits.
    const auto target = ownPanel;
    // A loop, not a single wait, because another animation may have started by the time this
    // routine resumes.
    while (target->isPlaying()) {
        Enumerator before = target->WaitPlaying();
        co_yield before;
    }
    target->SetVisible(targetVisibility, false);
    Enumerator after = target->WaitPlaying();
    co_yield after;
}

void ComposedPage::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    composedPageID = fields.Text("composedPageID", composedPageID);
    colorScheme = fields.Text("colorScheme", colorScheme);
    const std::string container = fields.Text("container", containerPath.path());
    if (container != containerPath.path()) containerPath.SetPath(container);
    const std::string background = fields.Text("backgroundButton", backgroundPath.path());
    if (background != backgroundPath.path()) backgroundPath.SetPath(background);
}

void ComposedPage::OnInitialize() {
    Behaviour::OnInitialize();
    if (!composedPageID.empty()) {
        auto self = std::static_pointer_cast<ComposedPage>(shared_from_this());
        auto& all = Registry();
        // A new host under a known ID takes over the old slot. After "Popup", "Offer" and a second
        // "Popup", both ByID("Popup") and Any give the second "Popup", since it sits in the first
        // slot.
        const auto found =
            std::find_if(all.begin(), all.end(), [this](const auto& entry) { return entry.first == composedPageID; });
        if (found != all.end())
            found->second = std::move(self);
        else
            all.emplace_back(composedPageID, std::move(self));
    }
    // Also done for a host without an ID, which cannot be found through the registry but still
    // animates. Without a panel, Animation switches the object on or off directly.
    ownPanel = GetComponent<UIPanel>();
}

} // namespace Korvane::ComposedPages
