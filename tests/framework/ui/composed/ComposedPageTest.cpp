/*
 * Drives a composed host through its stack of pages: showing one over another, closing back to a
 * parent, clearing the chain, refreshing, background clicks and element lookup. Pages are linked
 * by parentPage, so closing the top one walks back along that chain. A build action runs only
 * while the host takes the page, which is why the tests capture element pointers and read them
 * after ShowOn. ShowOn and CloseOn run the animations to their end; a test that checks a state in
 * between calls the host directly and settles later.
 */
#include "framework/ui/composed/ComposedPage.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/colors/UIColorScheme.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/pages/UIPanel.h"

#include "tests/framework/ui/composed/ComposedFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace ComposedTesting;
using Korvane::ComposedPages::ComposedButton;
using Korvane::ComposedPages::ComposedText;
using Korvane::ComposedPages::ComposedTitle;
using Korvane::ComposedPages::Page;

class ComposedPageTest : public ComposedFixture {};

/// A page of a title and two texts, one of them empty.
std::shared_ptr<ProbePage> TextPage(const std::string& title, const std::string& text) {
    // The strings are captured by value because the action runs when the host builds the page,
    // after this function has returned. The order fixes the indexes used below: title 0, text 1,
    // empty text 2.
    return std::make_shared<ProbePage>([title, text](Page& page) {
        page.AddElement<ComposedTitle>()->SetTitle(title);
        page.AddElement<ComposedText>()->SetText(text);
        page.AddElement<ComposedText>()->SetText("");
    });
}

TEST_F(ComposedPageTest, APageShownOverAnotherAndClosedLeavesTheFirstAsItWas) {
    const auto host = Host();
    ASSERT_TRUE(host && host->panel());
    EXPECT_EQ(ComposedPage::ByID("Popup"), host);
    EXPECT_FALSE(host->IsShown());
    const auto a = TextPage("First", "The first page");
    ShowOn(host, a);
    ASSERT_TRUE(host->IsShown());
    ASSERT_EQ(a->elements.size(), 3u);
    const auto elementsOfA = a->elements;
    // Remembers which elements were active, so that the return to A can be compared with it. A
    // host that simply activated all elements on return would give {true, true, true} and fail
    // against {true, true, false}.
    const std::vector<bool> activeBefore{Active(elementsOfA[0]), Active(elementsOfA[1]), Active(elementsOfA[2])};
    EXPECT_EQ(activeBefore, (std::vector<bool>{true, true, false})) << "the empty text stays out";

    const auto b = TextPage("Second", "Over the first");
    // Show is called directly here, since ShowOn would run past the moment in which the panel is
    // still playing its hide animation.
    host->Show(b);
    EXPECT_TRUE(host->panel()->isPlaying()) << "the host hides before it takes the new page";
    Settle();
    Frame();
    EXPECT_EQ(b->parentPage, a);
    EXPECT_EQ(host->GetCurrentPage(), b);
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(b->visible());
    EXPECT_TRUE(host->IsShown());
    for (const auto& element : elementsOfA) EXPECT_FALSE(Active(element)) << "A's elements wait, inactive";
    EXPECT_TRUE(Active(b->elements[1]));
    // Three elements of A and three of B. A covered page keeps its elements parented to the
    // container, only inactive, and UnderContainer counts inactive children as well.
    EXPECT_EQ(UnderContainer(host).size(), 6u);

    CloseOn(host);
    EXPECT_EQ(host->GetCurrentPage(), a);
    EXPECT_TRUE(host->IsShown());
    EXPECT_TRUE(a->visible());
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(b->elements.empty()) << "the closed page is cleared";
    EXPECT_EQ(a->elements, elementsOfA) << "the same elements, not a rebuild";
    EXPECT_EQ(a->builds, 1);
    const std::vector<bool> activeAfter{Active(elementsOfA[0]), Active(elementsOfA[1]), Active(elementsOfA[2])};
    EXPECT_EQ(activeAfter, activeBefore);
    EXPECT_EQ(std::static_pointer_cast<ComposedTitle>(elementsOfA[0])->GetTitle(), "First");
    EXPECT_EQ(std::static_pointer_cast<ComposedText>(elementsOfA[1])->text(), "The first page");
    // Comparing the vectors checks instance, order and number at once: six children are down to
    // A's own three.
    EXPECT_EQ(UnderContainer(host), elementsOfA) << "B's elements went back to the pool";

    CloseOn(host);
    EXPECT_FALSE(host->IsShown());
    EXPECT_EQ(host->GetCurrentPage(), nullptr);
    EXPECT_TRUE(UnderContainer(host).empty());
}

TEST_F(ComposedPageTest, ClosingSkipsParentsThatAreNoLongerActual) {
    struct Case {
        const char* name;
        bool firstActual;
        bool hostShownAfter;
    };
    // C lies over B over A, and B is not actual in either case. With A actual, closing C passes
    // over B and lands on A; with A not actual either, the walk finds no page and the host hides.
    for (const Case& test : {Case{"returns to the grandparent", true, true}, Case{"no page is left", false, false}}) {
        SCOPED_TRACE(test.name);
        // A new host for each round, so the second case does not start on top of page A, which the
        // first case leaves shown.
        const auto host = Host();
        const auto a = TextPage("A", "a");
        const auto b = TextPage("B", "b");
        const auto c = TextPage("C", "c");
        ShowOn(host, a);
        ShowOn(host, b);
        ShowOn(host, c);
        ASSERT_EQ(c->parentPage, b);
        ASSERT_EQ(b->parentPage, a);
        // The flags change only after the three pages are stacked, so the links are already in
        // place and the outcome depends on what closing makes of the flags.
        a->isActual = test.firstActual;
        b->isActual = false;
        CloseOn(host);
        EXPECT_TRUE(b->elements.empty()) << "the skipped parent is cleared";
        EXPECT_FALSE(b->visible());
        EXPECT_EQ(host->IsShown(), test.hostShownAfter);
        if (test.firstActual) {
            EXPECT_EQ(host->GetCurrentPage(), a);
            EXPECT_EQ(UnderContainer(host), a->elements);
        } else {
            EXPECT_EQ(host->GetCurrentPage(), nullptr);
            EXPECT_TRUE(a->elements.empty());
            EXPECT_TRUE(UnderContainer(host).empty());
        }
    }
}

TEST_F(ComposedPageTest, AParentThatRefreshesIsRebuiltWhenItsSubPageCloses) {
    const auto host = Host();
    const auto a = std::make_shared<RefreshingProbePage>();
    // The build count runs 1 on showing, still 1 while B covers the page, 2 when B closes, 3 at
    // the next refresh, and stays at 3 once the page itself is closed.
    ShowOn(host, a);
    ShowOn(host, TextPage("B", "b"));
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(a->builds, 1) << "a page under another is not refreshed";
    CloseOn(host);
    EXPECT_EQ(a->builds, 2);
    // Shown again, the page is still registered once: one pass rebuilds it once.
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(a->builds, 3);
    a->Close();
    Settle();
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(a->builds, 3) << "a closed page leaves the refresh";
}

TEST_F(ComposedPageTest, ClearingEndsTheWholeChainAndHidesTheHost) {
    const auto host = Host();
    const auto a = TextPage("A", "a");
    const auto b = TextPage("B", "b");
    // The wait starts before B has been shown. A page that is not built yet must count as still to
    // come, not as ended, or the coroutine would complete at once.
    const auto waiting = Korvane::Coroutines::GlobalCoroutine::Run(b->Wait());
    ShowOn(host, a);
    Frame();
    EXPECT_FALSE(waiting->IsComplete()) << "not built yet";
    ShowOn(host, b);
    Frame();
    EXPECT_FALSE(waiting->IsComplete()) << "shown";
    // Unlike Close, which would return to A, Clear also ends the pages underneath: A loses its
    // elements without being shown again.
    host->Clear();
    Settle();
    Frame();
    EXPECT_TRUE(waiting->IsComplete());
    EXPECT_FALSE(host->IsShown());
    EXPECT_EQ(host->GetCurrentPage(), nullptr);
    EXPECT_TRUE(a->elements.empty());
    EXPECT_TRUE(b->elements.empty());
    EXPECT_TRUE(UnderContainer(host).empty());
    EXPECT_FALSE(a->visible());
}

TEST_F(ComposedPageTest, TheBackgroundClosesOnlyPagesThatAllowIt) {
    const auto host = Host();
    const auto background = host->backgroundButton();
    ASSERT_TRUE(background);
    const auto kept = TextPage("Kept", "no background close");
    kept->backgroundClose = false;
    ShowOn(host, kept);
    EXPECT_EQ(background->onClick.Count(), 0u);
    // The button has no listener now, so the click must change nothing. Settling gives a close
    // that was started by mistake the time to show in GetCurrentPage.
    background->onClick.Invoke();
    Settle();
    EXPECT_EQ(host->GetCurrentPage(), kept);

    const auto closable = TextPage("Closable", "background close");
    ShowOn(host, closable);
    background->onClick.Invoke();
    Settle();
    Frame();
    EXPECT_EQ(host->GetCurrentPage(), kept) << "closing the top page returns to the one under it";
    EXPECT_EQ(background->onClick.Count(), 0u) << "the page shown again brings its own setting back";
}

TEST_F(ComposedPageTest, AddingElementsNeedsAHostAndFallsBackToAnyTemplateOfTheKind) {
    // A page takes its elements from its host, so before it is shown AddElement logs an error and
    // returns null. Code that chains a call on the result needs a shown page.
    ProbePage orphan;
    EXPECT_EQ(orphan.AddElement<ComposedText>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Page Manager is not set yet"));

    const auto host = Host();
    std::shared_ptr<ComposedButton> plain, cancel, unknown;
    const auto page = std::make_shared<ProbePage>([&](Page& built) {
        plain = built.AddElement<ComposedButton>();
        cancel = built.AddElementWithSuffix<ComposedButton>("Cancel");
        // The suffix is appended to the type's template name, so "Cancel" finds
        // ComposedButtonCancel. No template is called ComposedButtonMissing, and the lookup then
        // settles for a button template instead of returning null.
        unknown = built.AddElementWithSuffix<ComposedButton>("Missing");
    });
    ShowOn(host, page);
    ASSERT_TRUE(plain && cancel && unknown);
    EXPECT_EQ(plain->gameObject()->name(), "ComposedButton");
    EXPECT_EQ(cancel->gameObject()->name(), "ComposedButtonCancel");
    EXPECT_EQ(unknown->gameObject()->name(), "ComposedButton") << "any button template serves";
    EXPECT_EQ(plain->page.lock(), page);
    EXPECT_EQ(plain->transform()->parent(), host->GetContainer());
}

TEST_F(ComposedPageTest, AnExceptionWhileBuildingKeepsWhatWasAdded) {
    const auto host = Host();
    const auto page = std::make_shared<ProbePage>([](Page& built) {
        built.AddElement<ComposedText>()->SetText("before");
        // Thrown after one element is in place. The exception is logged and does not leave ShowOn,
        // and the page counts as built with that single element.
        throw std::runtime_error("building failed");
    });
    ShowOn(host, page);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "building failed"));
    EXPECT_TRUE(page->IsBuilt());
    EXPECT_EQ(page->elements.size(), 1u);
    EXPECT_TRUE(host->IsShown());
}

TEST_F(ComposedPageTest, TheHostPaintsItsElementsWithItsColourScheme) {
    const auto host = Host();
    ASSERT_EQ(host->colorScheme, "Default");
    const auto scheme = host->GetColorScheme();
    ASSERT_TRUE(scheme && scheme->ID() == "Default");
    std::shared_ptr<ComposedText> text;
    ShowOn(host, std::make_shared<ProbePage>([&](Page& built) {
               text = built.AddElement<ComposedText>();
               text->SetText("painted");
           }));
    // The expected colour is read from the scheme rather than written out, so a changed palette
    // does not break the test. Alpha is left out of the comparison.
    const Engine::Color expected = scheme->GetColor("Text");
    const Engine::Color drawn = text->label()->color();
    EXPECT_NEAR(drawn.r, expected.r, 1e-3f);
    EXPECT_NEAR(drawn.g, expected.g, 1e-3f);
    EXPECT_NEAR(drawn.b, expected.b, 1e-3f);
    // An unknown scheme name yields the current scheme rather than null.
    host->colorScheme = "NoSuchScheme";
    EXPECT_EQ(host->GetColorScheme(), Korvane::Colors::UIColorScheme::current());
}

} // namespace
