/*
 * Checks the scroll that takes both its item list and its look from a template child and gives
 * every item the same length. The template's SourceProvider() supplies the list, and copies of the
 * template show the entries in view. Moving the scroll works out a new index range from the
 * position and hands children that left it to indices that entered.
 */
#include "framework/ui/scroll/VirtualizedScrollLegacy.h"

#include "tests/framework/ui/scroll/ScrollFixture.h"

#include <any>
#include <memory>
#include <vector>

namespace {

using Korvane::UI::VirtualizedScrollLegacy;

// The template child: its list is shared by every copy.
class Line : public Korvane::UI::VirtualizedScrollItemOf<int> {
public:
    static inline std::vector<std::any> source;
    // Counts every Line that wakes, so tests compare the difference between two moments and not
    // the total.
    static inline int copies = 0;
    int shown = -1;
    void Awake() override { ++copies; }
    void UpdateInfo(const int& item) override { shown = item; }
    std::vector<std::any> SourceProvider() override { return source; }
};

class VirtualizedScrollLegacyTest : public ScrollTesting::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<Line, Korvane::UI::VirtualizedScrollItem>("ScrollTesting.Line");
        Engine::TemplateObject tree;
        tree.name = "Line";
        tree.rectTransform = true;
        tree.components.push_back({"ScrollTesting.Line", {}});
        Engine::Templates::Register("Line", tree);
        // The list is static and outlives a test, so it is rebuilt each time: 40 numbers at
        // indices 0 to 39 and a text at index 40.
        Line::source.clear();
        for (int number = 0; number < 40; ++number) Line::source.emplace_back(number);
        Line::source.emplace_back(std::string("not a number"));
        Line::copies = 0;
    }
    std::shared_ptr<VirtualizedScrollLegacy> MakeLegacy() {
        const auto object = Engine::GameObject::CreateWithRectTransform("Legacy");
        object->SetActive(false);
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({300, 250});
        // The template child has to be in place before the scroll wakes, because the scroll looks
        // for it among its children.
        Engine::Templates::Instantiate("Line", object->transform());
        const auto scroll = object->AddComponent<VirtualizedScrollLegacy>();
        scroll->padding = {10, 10, 10, 10};
        object->SetActive(true);
        return scroll;
    }
    // The children are keyed by index in ascending order, so the numbers come out in list order.
    static std::vector<int> Shown(const VirtualizedScrollLegacy& scroll) {
        std::vector<int> shown;
        for (const auto& [index, child] : scroll.children())
            shown.push_back(std::static_pointer_cast<Line>(child)->shown);
        return shown;
    }
};

TEST_F(VirtualizedScrollLegacyTest, EqualItemsShownByReusedChildrenOfTheTemplate) {
    const auto scroll = MakeLegacy();
    ASSERT_NE(scroll->templateItem(), nullptr);
    EXPECT_FALSE(scroll->templateItem()->gameObject()->activeSelf()) << "the template child is hidden";
    EXPECT_EQ(scroll->friction, 0.5f);
    EXPECT_EQ(scroll->totalSize(), 41 * 60 - 10);
    // start = -10, end = 240: indices floor(0 / 60) = 0 up to ceil(240 / 60) = 4.
    EXPECT_EQ(Shown(*scroll), (std::vector<int>{0, 1, 2, 3}));
    const int made = Line::copies;

    // Indices 2 and 3 keep their children. Those of 0 and 1 are free for two of the new indices 4,
    // 5 and 6, so just one more copy is made.
    scroll->Move(130);
    // start = 120, end = 370: floor(130 / 60) = 2 up to ceil(370 / 60) = 7.
    EXPECT_EQ(Shown(*scroll), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Line::copies, made + 1) << "children of indices that left are reused";
    const auto child = std::dynamic_pointer_cast<Engine::RectTransform>(scroll->children().at(2)->transform());
    // Item 2 starts at 2 * 60 = 120; at position 130 with padding 10 its top edge lies exactly on
    // the view's top, and its bottom edge 50 below.
    EXPECT_EQ(child->offsetMax(), (Engine::Vector2{-10, 130 - 10 - 120}));
    EXPECT_EQ(child->offsetMin(), (Engine::Vector2{10, 130 - 10 - 120 - 50}));

    scroll->friction = 0;
    // Without friction the move stops hard at the end: 2450 - 250 + 20 = 2220.
    scroll->Move(10000);
    EXPECT_EQ(scroll->position, 41 * 60 - 10 - 250 + 20);
    EXPECT_EQ(scroll->children().rbegin()->first, 40) << "the last item, which is not a number, has a child too";
}

} // namespace
