/*
 * Shows the ready-made dialogs on a host and checks the parts they build and what their buttons
 * set off. Parts are fetched by their position in the page, so the order in which a page adds them
 * is tested along with their content. Clicks are invoked on the inner buttons: the callback runs
 * within the click, while the closing of the page is complete only after Settle and Frame.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedImage.h"
#include "framework/ui/composed/elements/ComposedInputField.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/composed/pages/AcceptPage.h"
#include "framework/ui/composed/pages/ErrorPage.h"
#include "framework/ui/composed/pages/FastPage.h"
#include "framework/ui/composed/pages/InfoPage.h"
#include "framework/ui/composed/pages/RenamePage.h"
#include "framework/ui/composed/pages/WaitingPage.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/framework/ui/composed/ComposedFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ComposedTesting;
using namespace Korvane::ComposedPages;

class ReadyPagesTest : public ComposedFixture {
protected:
    // Gives null both for an index past the end and for an element of another kind, so one
    // assertion catches a missing part as well as a part in the wrong place.
    template <class T> static std::shared_ptr<T> Nth(const Page& page, std::size_t index) {
        return index < page.elements.size() ? std::dynamic_pointer_cast<T>(page.elements[index]) : nullptr;
    }
};

TEST_F(ReadyPagesTest, RenameAppliesOnlyNamesThatPassTheValidation) {
    const auto host = Host();
    std::vector<std::string> applied;
    int refreshes = 0;
    // Counts refresh passes from here on; at least one must have come by the time the new name is
    // applied.
    Korvane::UI::UIRefresh::Add(std::make_shared<Korvane::UI::UIRefreshAction>([&refreshes] { ++refreshes; }));
    // The validation asks for three characters: "Ada" passes, so the button starts enabled, "Al"
    // has two and locks it, and "Alan" unlocks it again.
    const auto page = std::make_shared<RenamePage>(
        "Ada", [&applied](const std::string& name) { applied.push_back(name); },
        [](const std::string& name) { return name.size() >= 3; });
    ShowOn(host, page);
    const auto title = Nth<ComposedTitle>(*page, 0);
    const auto field = Nth<ComposedInputField>(*page, 1);
    const auto enter = Nth<ComposedButton>(*page, 2);
    ASSERT_TRUE(title && field && enter);
    EXPECT_EQ(title->GetTitle(), "Rename");
    EXPECT_TRUE(title->closeButton());
    EXPECT_EQ(field->GetTitle(), "Type a new name:");
    EXPECT_EQ(field->GetText(), "Ada");
    EXPECT_EQ(enter->GetLabel(), "Enter a name");
    EXPECT_TRUE(enter->button()->interactable());

    // Set on the inner input field, so the change has to travel through the element to the page
    // before newName and the button can follow.
    field->field()->SetText("Al");
    EXPECT_EQ(page->newName(), "Al");
    EXPECT_FALSE(enter->button()->interactable()) << "too short";
    EXPECT_FLOAT_EQ(enter->button()->GetComponent<Engine::CanvasGroup>()->alpha(), 0.5f) << "and looks locked";
    field->field()->SetText("Alan");
    EXPECT_TRUE(enter->button()->interactable());

    // The name is applied during the click itself, hence the check before Settle; the page is
    // still closing at that point.
    enter->button()->onClick.Invoke();
    EXPECT_EQ(applied, std::vector<std::string>{"Alan"});
    EXPECT_GE(refreshes, 1);
    Settle();
    Frame();
    EXPECT_FALSE(host->IsShown());
    EXPECT_TRUE(page->elements.empty());
}

TEST_F(ReadyPagesTest, AcceptClosesFirstAndIsNeverReturnedTo) {
    const auto host = Host();
    // The spaces and the line break are there to be trimmed. With no sprite the text follows the
    // title directly, at index 1.
    const auto under = std::make_shared<InfoPage>("Under", "  the page below \n", nullptr);
    ShowOn(host, under);
    // The common use: accepting opens the next dialog on the same host.
    const auto next = std::make_shared<FastPage>([](Page& page) { page.AddElement<ComposedText>()->SetText("Next"); });
    bool closingWhenAccepted = false;
    // Declared before it is created because the action reads the pointer when the button is
    // clicked. The capture is by reference, so the page holds no shared pointer to itself.
    std::shared_ptr<AcceptPage> accept;
    accept = std::make_shared<AcceptPage>("Are you sure?", "Yes", [&] {
        // Both must already hold inside the action: the page has given up its place in the chain,
        // and the panel is playing its hide animation.
        closingWhenAccepted = !accept->isActual && host->panel()->isPlaying();
        // Shown while the host is still closing the accepted page. The request must survive that
        // closing, and the next page must end up on top.
        host->Show(next);
    });
    ShowOn(host, accept);
    const auto text = Nth<ComposedText>(*accept, 0);
    const auto button = Nth<ComposedButton>(*accept, 1);
    ASSERT_TRUE(text && button);
    EXPECT_EQ(text->text(), "Are you sure?");
    EXPECT_EQ(button->GetLabel(), "Yes");
    button->button()->onClick.Invoke();
    EXPECT_TRUE(closingWhenAccepted) << "the page is closing when the action runs";
    Settle();
    Frame();
    EXPECT_EQ(host->GetCurrentPage(), next);
    EXPECT_TRUE(accept->elements.empty());
    EXPECT_TRUE(host->IsShown());

    // The chain is next, accept, under. The accepted page is no longer actual, so the close passes
    // over it.
    CloseOn(host);
    EXPECT_EQ(host->GetCurrentPage(), under) << "the accepted page is skipped";
    EXPECT_EQ(Nth<ComposedText>(*under, 1)->text(), "the page below") << "info text trimmed";
    EXPECT_EQ(UnderContainer(host), under->elements);
}

TEST_F(ReadyPagesTest, InfoErrorWaitingAndFastPagesBuildTheirParts) {
    const auto host = Host();
    struct Case {
        const char* name;
        std::shared_ptr<Page> page;
        std::vector<std::string> kinds;
    };
    const auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture>(8, 8), {0.5f, 0.5f}, 100);
    // The expected kinds are template names in build order. An empty title or a null sprite leaves
    // its element out entirely instead of adding an inactive one.
    const std::vector<Case> cases = {
        {"info, every part",
         std::make_shared<InfoPage>("Title", "Text", sprite),
         {"ComposedTitle", "ComposedImage", "ComposedText"}},
        {"info, no title and no sprite", std::make_shared<InfoPage>("", "Text", nullptr), {"ComposedText"}},
        {"error", std::make_shared<ErrorPage>("It broke"), {"ComposedTitle", "ComposedText"}},
        {"waiting", std::make_shared<WaitingPage>(), {"ComposedTitle"}},
        {"fast", std::make_shared<FastPage>([](Page& page) { page.AddElement<ComposedButton>(); }), {"ComposedButton"}},
        {"fast without an action", std::make_shared<FastPage>(), {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ShowOn(host, test.page);
        std::vector<std::string> kinds;
        for (const auto& element : test.page->elements) kinds.push_back(element->gameObject()->name());
        EXPECT_EQ(kinds, test.kinds);
        CloseOn(host);
    }

    const auto error = std::make_shared<ErrorPage>("It broke");
    EXPECT_EQ(error->GetLocalizationKeys(), std::vector<std::string>{"Popups/Error/title"});
    // Replaced before the page is shown, because the title text is settled when the page is built.
    Korvane::Localizations::Localization::content(
        Korvane::Localizations::LanguageContent::Create({{"Popups/Error/title", "Fehler"}}));
    ShowOn(host, error);
    const auto title = Nth<ComposedTitle>(*error, 0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetTitle(), "Fehler");
    EXPECT_FALSE(title->closeButton());
    EXPECT_FLOAT_EQ(Nth<ComposedText>(*error, 1)->layout()->preferredHeight(), 100);
    // The content is shared by the whole process, so it is taken away again; otherwise "Fehler"
    // could turn up in a later test.
    Korvane::Localizations::Localization::content(nullptr);
}

} // namespace
