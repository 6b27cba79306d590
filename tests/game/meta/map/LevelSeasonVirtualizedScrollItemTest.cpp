/*
 * Builds a legacy scroll from the shipped season item template and checks that each LevelMap in
 * the catalogue becomes an item with that map's world name and field colour. The fixture writes a
 * small catalogue, resets the LevelMap storage and loads the template; SeasonList then assembles
 * the scroll and switches it on. An item takes its map through UpdateInfo, which the second test
 * calls directly. Storage, scene, templates and the current colour scheme are shared by the
 * process, so TearDown clears them.
 */
#include "tests/game/meta/MetaFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/colors/UIColorScheme.h"
#include "framework/ui/scroll/VirtualizedScrollLegacy.h"
#include "game/meta/map/LevelMap.h"
#include "game/meta/map/LevelSeasonVirtualizedScrollItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using KMatchThree::Meta::LevelSeasonVirtualizedScrollItem;
using KMatchThree::Seasons::LevelMap;

// The IDs differ from the world names where it matters, so a title taken from the wrong field
// would show. "Harbour" has an alpha of 128 to tell the scheme's colour from the painted one, and
// "Plain" has no colour at all.
constexpr const char* twoMaps = R"( {
"type":"Korvane.Serialization.Storage<KMatchThree.Seasons.LevelMap>",
"items":{
{ "type":"KMatchThree.Seasons.LevelMap", "ID":"NightCity", "worldName":"03_Levels_1000", "fieldColor":"150.170.255.255" },
{ "type":"KMatchThree.Seasons.LevelMap", "ID":"Harbour", "worldName":"Harbour Lights", "fieldColor":"255.64.0.128" },
{ "type":"KMatchThree.Seasons.LevelMap", "ID":"Plain", "worldName":"Plain" }
}
})";

/// The shipped season item as the template child of a legacy scroll tall enough for every season, over a
/// "LevelMaps" catalogue of the test's own.
class LevelSeasonVirtualizedScrollItemTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        WriteFile(content / "Data" / "LevelMaps.ks", twoMaps);
        // Reset after the file is written, so the storage is read from this catalogue at its next
        // use.
        LevelMap::ResetStorage();
        Korvane::Colors::UIColorScheme::Reset();
        // A failing ASSERT in SetUp keeps the test body from running, so the tests can count on
        // the template.
        ASSERT_TRUE(Korvane::Serialization::TemplateReader::LoadFile(std::filesystem::path(KMT_BINARY_DIR) / "content" /
                                                                         "Templates" / "Map" / "LevelSeasonItem.ks",
                                                                     "LevelSeasonItem"));
    }
    void TearDown() override {
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        LevelMap::ResetStorage();
        Korvane::Colors::UIColorScheme::Reset();
        MetaFixture::TearDown();
    }
    static std::shared_ptr<Korvane::UI::VirtualizedScrollLegacy> SeasonList() {
        const auto object = Engine::GameObject::CreateWithRectTransform("Seasons");
        // Kept inactive until the template child, the scroll and the item height are all in place.
        object->SetActive(false);
        // At 300 for an item, a height of 1200 has room for four, so each of the three seasons
        // gets a child of its own.
        std::dynamic_pointer_cast<Engine::RectTransform>(object->transform())->SetSizeDelta({600, 1200});
        // The scroll finds its template item among its children, so the child is made before the
        // component is added.
        Engine::Templates::Instantiate("LevelSeasonItem", object->transform());
        const auto scroll = object->AddComponent<Korvane::UI::VirtualizedScrollLegacy>();
        scroll->itemHeight = 300;
        object->SetActive(true);
        return scroll;
    }
};

TEST_F(LevelSeasonVirtualizedScrollItemTest, EveryMapIsASeasonNamedForItsWorldInItsOwnFieldColour) {
    // The interface's own scheme says otherwise; a season item paints from its map, not from it.
    const Engine::Color interfaceField{0, 1, 0, 1};
    // Green matches none of the three maps, so an item painted from the shared scheme would stand
    // out.
    Korvane::Colors::UIColorScheme::current()->SetColor("Main.Field", interfaceField);
    const auto scroll = SeasonList();
    ASSERT_TRUE(scroll->templateItem());
    EXPECT_EQ(scroll->templateItem()->SourceProvider().size(), 3u);

    std::vector<std::string> titles;
    std::vector<Engine::Color> colours;
    std::vector<const Korvane::Colors::UIColorScheme*> schemes;
    for (const auto& [index, child] : scroll->children()) {
        const auto season = std::dynamic_pointer_cast<LevelSeasonVirtualizedScrollItem>(child);
        ASSERT_TRUE(season);
        ASSERT_TRUE(season->titleLabel());
        ASSERT_TRUE(season->previewImage()) << "the picture is the template's";
        titles.push_back(season->titleLabel()->text());
        // This is the colour the frame really shows, while the scheme collected next is just
        // compared by address.
        colours.push_back(season->gameObject()->GetComponent<Engine::UI::Image>()->color());
        schemes.push_back(season->scheme.get());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"03_Levels_1000", "Harbour Lights", "Plain"}));
    // The frame keeps its own alpha: the repaint takes the colour's red, green and blue.
    EXPECT_EQ(colours, (std::vector<Engine::Color>{
                           {150 / 255.0f, 170 / 255.0f, 1, 1}, {1, 64 / 255.0f, 0, 1}, Engine::Color::white()}));
    ASSERT_EQ(schemes.size(), 3u);
    EXPECT_NE(schemes[0], schemes[1]) << "each item has a scheme of its own";
    // Setting a field colour on an item's own scheme must leave the shared one as it was.
    EXPECT_EQ(Korvane::Colors::UIColorScheme::current()->GetColor("Main.Field"), interfaceField);
}

TEST_F(LevelSeasonVirtualizedScrollItemTest, AReusedItemTakesTheNextMapsColourAndIgnoresOtherItems) {
    const auto scroll = SeasonList();
    const auto first = std::dynamic_pointer_cast<LevelSeasonVirtualizedScrollItem>(scroll->children().at(0));
    ASSERT_TRUE(first);
    // A value of another type is ignored without clearing the item: the first map's title stays.
    first->UpdateInfo(std::any(std::string("not a map")));
    EXPECT_EQ(first->titleLabel()->text(), "03_Levels_1000");
    first->UpdateInfo(std::any(LevelMap::storage().GetItemByID("Harbour")));
    EXPECT_EQ(first->titleLabel()->text(), "Harbour Lights");
    EXPECT_EQ(first->gameObject()->GetComponent<Engine::UI::Image>()->color(), (Engine::Color{1, 64 / 255.0f, 0, 1}));
    // The item's scheme keeps the map's alpha of 128, while the image checked above stays at its
    // own alpha of 1.
    EXPECT_EQ(first->scheme->GetColor("Main.Field"), (Engine::Color{1, 64 / 255.0f, 0, 128 / 255.0f}));
}

} // namespace
