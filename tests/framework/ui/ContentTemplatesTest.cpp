/*
 * Builds the shipped menu page and settings popup from their templates and judges them by page
 * state and by pixels of saved screenshots. SetUp loads the templates into the shared store,
 * instantiates both under one canvas and only then runs initialisation and the page launch, so the
 * launch finds its panels in place. The test opens the popup and compares the pictures taken
 * before and after. A separate test without the fixture walks the template data itself and checks
 * that link IDs are unique and that the panels named by pages exist.
 */
#include "engine/display/Display.h"
#include "engine/display/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/popups/PopupPage.h"
#include "tests/framework/ui/PageFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace {

using Korvane::UI::Page;

/// The shipped menu page and settings popup, made from their templates on a 540x960 screen with the
/// shipped "Pages" catalogue; the pictures go to the build's "screenshots" folder.
class ContentTemplatesTest : public UITesting::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Korvane::PopupPages::PopupPage::ResetRegistry();
        Engine::Screen::Reset();
        Engine::Screen::SetResolution(540, 960);
        // The toolkit's classes join the templates' factory with the engine components' registration.
        auto& registry = Korvane::TypeRegistry::Instance();
        // Engine.Canvas stands for the whole group: if it is known, none of the four is registered
        // a second time. Graphic comes before Image and Label, which name it as their base.
        if (!registry.Find("Engine.Canvas")) {
            registry.Register<Engine::Canvas, Engine::Renderer>("Engine.Canvas");
            registry.Register<Engine::UI::Graphic, Engine::Behaviour>("Engine.UI.Graphic");
            registry.Register<Engine::UI::Image, Engine::UI::Graphic>("Engine.UI.Image");
            registry.Register<Engine::UI::Label, Engine::UI::Graphic>("Engine.UI.Label");
        }
        const auto folder = std::filesystem::path(KMT_BINARY_DIR) / "content" / "Templates" / "UI";
        // Has to come before the two Instantiate calls, which look the templates up by name; at
        // least two are needed, the page and the popup.
        ASSERT_GE(Korvane::Serialization::TemplateReader::LoadFolder(folder), 2u);
        canvas = Engine::GameObject::CreateWithRectTransform("UICanvas");
        auto component = canvas->AddComponent<Engine::Canvas>();
        component->SetReferenceResolution({1080, 1920});
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        menu = Engine::Templates::Instantiate("MenuPage", canvas->transform());
        popup = Engine::Templates::Instantiate("SettingsPopup", canvas->transform());
        ASSERT_TRUE(menu && popup);
        // Both objects must exist by now, since the launch picks the default page from what is
        // there. Settling lets the opening animation end before the frame that the tests look at.
        Korvane::Behaviour::InitializeOnLoad();
        Page::OnLaunch();
        Settle();
        Frame();
    }
    // The popup registry, the templates, the display and the screen are shared by the whole
    // process, so they are put back here before the base fixture takes down its own part.
    void TearDown() override {
        Korvane::PopupPages::PopupPage::ResetRegistry();
        Engine::Templates::Clear();
        Engine::Display::Close();
        Engine::Screen::Reset();
        PageFixture::TearDown();
    }
    /// Saves the screen and reads it back, rows from the top.
    static std::shared_ptr<Engine::Texture> Screenshot(const std::string& name) {
        const auto folder = std::filesystem::path(KMT_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const auto path = (folder / name).string();
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. Callers
        // assert on the returned texture instead.
        EXPECT_TRUE(Engine::Display::SaveScreenshot(path));
        return Engine::Texture::LoadPNG(path);
    }
    /// The pixel at a point of the 1080x1920 layout, from the top-left.
    static Engine::Color32 At(const std::shared_ptr<Engine::Texture>& picture, int x, int y) {
        // The screen is half the layout's size, so layout point (300, 1120) is pixel (150, 560);
        // odd coordinates round down.
        return picture->GetPixel(x / 2, y / 2);
    }

    std::shared_ptr<Engine::GameObject> canvas, menu, popup;
};

TEST_F(ContentTemplatesTest, TheMenuPageIsTheDefaultPageAndTheSettingsPopupOpensOverIt) {
    EXPECT_EQ(Page::current()->ID(), "Menu");
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(popup->activeSelf()) << "the menu leaves the popup's panel alone";
    const auto page = Screenshot("menu-page.png");
    ASSERT_TRUE(page);
    // The point lies 160 layout units below the middle of the 1920-unit height. Strong red with
    // little blue is enough to tell the button's colour without fixing an exact shade.
    const Engine::Color32 play = At(page, 300, 960 + 160);
    EXPECT_GT(play.r, 200);
    EXPECT_LT(play.b, 120) << "the play button is orange";

    const auto settings = Korvane::PopupPages::PopupPage::ByID("Settings");
    ASSERT_TRUE(settings);
    settings->Show();
    EXPECT_TRUE(Page::IsAnimating()) << "the popup plays its Show clip";
    Settle();
    Frame();
    EXPECT_TRUE(settings->IsShown());
    // Opening a popup does not change the current page.
    EXPECT_EQ(Page::current()->ID(), "Menu");
    const auto withPopup = Screenshot("settings-popup.png");
    ASSERT_TRUE(withPopup);
    const Engine::Color32 card = At(withPopup, 540, 960 + 250);
    EXPECT_GT(card.r, 230);
    EXPECT_GT(card.g, 230);
    // The corner lies outside the popup's card. It is compared with the same pixel of the earlier
    // picture, so the check holds whatever background the page has.
    const Engine::Color32 corner = At(withPopup, 20, 20), cornerBefore = At(page, 20, 20);
    EXPECT_LT(corner.r + corner.g + corner.b, cornerBefore.r + cornerBefore.g + cornerBefore.b) << "the page is dimmed";
}

/// The link ID of every panel component in a template tree, with the path of its object.
void CollectLinkIDs(const Engine::TemplateObject& object, const std::string& path,
                    std::vector<std::pair<std::string, std::string>>& found) {
    // Walks depth first and skips components without the field. The caller gives the root's name
    // as the first path, and each level adds "/" and the child's name, so a clash can be traced to
    // its object.
    for (const auto& component : object.components)
        if (const std::string* linkID = component.fields.Find("linkID")) found.emplace_back(*linkID, path);
    for (const auto& child : object.children) CollectLinkIDs(child, path + "/" + child.name, found);
}

TEST(ShippedPanelsTest, EveryPanelOfTheShippedUITemplatesHasItsOwnLinkIDAndEveryPageNamesOne) {
    // The store is shared, so templates left by other tests would otherwise be counted among the
    // shipped ones. The links are copied out as strings, which allows the store to be cleared
    // again before they are checked.
    Engine::Templates::Clear();
    const auto folder = std::filesystem::path(KMT_BINARY_DIR) / "content" / "Templates" / "UI";
    ASSERT_GT(Korvane::Serialization::TemplateReader::LoadFolder(folder), 0u);
    std::vector<std::pair<std::string, std::string>> links;
    for (const std::string& name : Engine::Templates::Names())
        CollectLinkIDs(*Engine::Templates::Find(name), name, links);
    Engine::Templates::Clear();
    ASSERT_FALSE(links.empty());
    std::map<std::string, std::string> owners;
    for (const auto& [linkID, path] : links) {
        // emplace() keeps the first entry on a duplicate key, so the owner is then the earlier
        // carrier and the message can name both paths.
        const auto [owner, added] = owners.emplace(linkID, path);
        EXPECT_TRUE(added) << "link ID " << linkID << " is carried by " << owner->second << " and " << path;
    }
    for (const auto& page : Page::storage().items())
        for (const auto& panel : page->panels)
            EXPECT_TRUE(owners.contains(std::to_string(panel->linkID)))
                << "page " << page->ID() << " names the link ID " << panel->linkID << ", which no panel carries";
}

} // namespace
