/*
 * Checks an area that builds its own page from a class name when it wakes and holds on to it. Once
 * it has a page, Show and Close do not change it, and the page's visibility follows the area's
 * object. If the class is unknown the area stays empty and takes the first page shown by code.
 */
#include "framework/ui/composed/ComposedArea.h"
#include "framework/ui/composed/elements/ComposedTitle.h"

#include "tests/framework/ui/composed/ComposedFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace ComposedTesting;
using Korvane::ComposedPages::ComposedArea;
using Korvane::ComposedPages::ComposedTitle;

class ComposedAreaTest : public ComposedFixture {
protected:
    std::shared_ptr<ComposedArea> Area(const std::string& pageType) {
        const auto object = Engine::GameObject::CreateWithRectTransform("Area");
        object->transform()->SetParent(canvas->transform(), false);
        // Inactive while the component is added, so pageType is set before the area wakes and
        // reads it.
        object->SetActive(false);
        const auto area = object->AddComponent<ComposedArea>();
        area->pageType = pageType;
        object->SetActive(true);
        return area;
    }
};

TEST_F(ComposedAreaTest, AnAreaBuildsOnePageOfItsClassAndKeepsIt) {
    const auto area = Area("Korvane.ComposedPages.WaitingPage");
    const auto page = area->GetCurrentPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->visible());
    ASSERT_EQ(page->elements.size(), 1u);
    // The page's elements are placed directly under the area's own transform.
    EXPECT_EQ(page->elements[0]->transform()->parent(), area->transform());
    EXPECT_EQ(std::static_pointer_cast<ComposedTitle>(page->elements[0])->GetTitle(), "Wait a moment");

    area->Show(std::make_shared<ProbePage>());
    area->Close();
    EXPECT_EQ(area->GetCurrentPage(), page) << "the area never changes its page";
    // Hiding keeps the page, and the same one is visible again on activation.
    area->gameObject()->SetActive(false);
    EXPECT_FALSE(page->visible());
    area->gameObject()->SetActive(true);
    EXPECT_TRUE(page->visible());
}

TEST_F(ComposedAreaTest, AnAreaWithAnUnknownPageClassLogsAndStaysEmpty) {
    const auto area = Area("Korvane.ComposedPages.NoSuchPage");
    EXPECT_EQ(area->GetCurrentPage(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "NoSuchPage"));
    // Then a page shown by code is taken, once.
    const auto page = std::make_shared<ProbePage>();
    area->Show(page);
    EXPECT_EQ(area->GetCurrentPage(), page);
    // The page was built exactly once on being taken.
    EXPECT_EQ(page->builds, 1);
}

} // namespace
