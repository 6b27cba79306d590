/*
 * Checks how a tagged object gets its colour from a colour scheme. A tag looks its key up in a
 * scheme and passes the colour to the repaint component on the same object, which writes it to the
 * sprite. Global tags take the current scheme when enabled and at every UI refresh, while local
 * ones change only when a scheme is handed to them. The tests build each object inactive and
 * choose when it wakes.
 */
#include "framework/ui/colors/ColorSchemeRepaintTag.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ui/colors/RepaintColorKinds.h"
#include "framework/ui/colors/UIColorScheme.h"
#include "framework/ui/colors/UIColorSchemeExtensions.h"

#include "tests/framework/ui/UIRegistryFixture.h"

#include <memory>
#include <string>

namespace {

using Engine::Color;
using Korvane::Colors::ColorSchemeRepaintTag;
using Korvane::Colors::UIColorScheme;

class ColorSchemeRepaintTagTest : public UITesting::RegistryFixture {
protected:
    struct Tagged {
        std::shared_ptr<Engine::GameObject> object;
        std::shared_ptr<Engine::SpriteRenderer> sprite;
        std::shared_ptr<ColorSchemeRepaintTag> tag;
    };
    // An inactive object, so the tag is set up before it first wakes.
    static Tagged Make(const std::string& key, bool global, bool withRepaint = true) {
        Tagged made;
        made.object = Engine::GameObject::Create(key);
        made.object->SetActive(false);
        made.sprite = made.object->AddComponent<Engine::SpriteRenderer>();
        // Without this component the tag has nothing to paint through, which is the case the
        // self-removal test needs.
        if (withRepaint)
            made.object->AddComponent<Korvane::Colors::SpriteColorRepaint>()->type =
                Korvane::Colors::RepaintColor::Type::RGBA;
        made.tag = made.object->AddComponent<ColorSchemeRepaintTag>();
        made.tag->colorTag = key;
        made.tag->global = global;
        return made;
    }
};

TEST_F(ColorSchemeRepaintTagTest, GlobalTagsFollowTheCurrentSchemeOnEnableAndAtEveryRefresh) {
    UIColorScheme::current()->SetColor("Title", Color::red());
    const Tagged title = Make("Title", true);
    // No frame is run before the check, so the painting must happen within SetActive itself.
    title.object->SetActive(true);
    EXPECT_EQ(title.sprite->color(), Color::red()) << "painted when enabled";

    UIColorScheme::current()->SetColor("Title", Color::blue());
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(title.sprite->color(), Color::blue()) << "the tag takes part in the UI refresh";

    // A key the scheme lacks leaves the colour as it is.
    title.tag->colorTag = "Missing";
    // Called directly, so the missing key is tried on this tag alone.
    title.tag->Refresh();
    EXPECT_EQ(title.sprite->color(), Color::blue());
}

TEST_F(ColorSchemeRepaintTagTest, RepaintWithASchemeLeavesGlobalTagsOnTheCurrentOne) {
    UIColorScheme::current()->SetColor("Panel", Color::red());
    auto dark = std::make_shared<UIColorScheme>();
    dark->SetColor("Panel", Color::black());
    const auto root = Engine::GameObject::Create("Root");
    const Tagged follower = Make("Panel", true);
    const Tagged local = Make("Panel", false);
    follower.object->transform()->SetParent(root->transform());
    local.object->transform()->SetParent(root->transform());

    // One call meets both kinds under the same root: the global tag paints the current scheme's
    // red, and the local one takes black from the scheme passed in.
    Korvane::Colors::UIColorSchemeExtensions::Repaint(root, dark);
    EXPECT_EQ(follower.sprite->color(), Color::red());
    EXPECT_EQ(local.sprite->color(), Color::black()) << "inactive tags are repainted too";

    // A local tag ignores the current scheme.
    local.object->SetActive(true);
    // The current scheme now has a green "Panel", so a local tag that listened to the refresh
    // would turn green.
    UIColorScheme::current()->SetColor("Panel", Color::green());
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(local.sprite->color(), Color::black());
}

TEST_F(ColorSchemeRepaintTagTest, ATagWithoutRepaintComponentRemovesItselfAtItsFirstLookup) {
    const Tagged bare = Make("Text", false, false);
    auto scheme = std::make_shared<UIColorScheme>();
    // The scheme has no "Text" yet and the next call has no scheme at all. Both stop before the
    // repaint component is looked for, so the tag stays.
    bare.tag->Refresh(scheme);
    bare.tag->Refresh(nullptr);
    Frame();
    EXPECT_NE(bare.object->GetComponent<ColorSchemeRepaintTag>(), nullptr) << "no colour for the key: no lookup";
    scheme->SetColor("Text", Color::red());
    bare.tag->Refresh(scheme);
    // The frame gives a removal put off until the frame's end time to take effect before the
    // check.
    Frame();
    EXPECT_EQ(bare.object->GetComponent<ColorSchemeRepaintTag>(), nullptr);
    // The sprite keeps its initial white, so the found colour was not written past the missing
    // component.
    EXPECT_EQ(bare.sprite->color(), Color::white());
}

TEST_F(ColorSchemeRepaintTagTest, RichTextTakesTheCurrentSchemesColour) {
    UIColorScheme::current()->SetColor("Accent", {1, 0.5f, 0, 1});
    // Half of 255 is 127.5, which rounds to 128 and is written as 80. Alpha is written too, as the
    // last pair.
    EXPECT_EQ(Korvane::Colors::UIColorSchemeExtensions::ColorizeUI("Go", "Accent"), "<color=#FF8000FF>Go</color>");
    // An unknown key gives back the plain text without a tag around it.
    EXPECT_EQ(Korvane::Colors::UIColorSchemeExtensions::ColorizeUI("Go", "Missing"), "Go");
}

} // namespace
