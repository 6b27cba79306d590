/*
 * Builds a page from one template text and checks that canvas and toolkit components arrive with
 * their numbers, vectors, lists and references to other objects. Parse makes the tree and
 * Instantiate turns it straight into objects, without the template store. Several expected values
 * are not in the text but follow from components acting on each other, such as the slider moving
 * its fill and the dropdown setting its caption.
 */
#include "engine/display/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/core/behaviours/EngineComponents.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/TemplateReader.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Serialization::TemplateReader;

// Clears the global scene, templates and type registry around each test, and resets the screen
// afterwards, since canvases work with it.
class UITemplateReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        Korvane::TypeRegistry::Instance().Clear();
        // Comes after the registry is cleared, because the type names in the template are resolved
        // through these registrations.
        Korvane::RegisterEngineComponents();
    }
    void TearDown() override {
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        Engine::Templates::SetComponentFactory(nullptr);
        Korvane::TypeRegistry::Instance().Clear();
        Engine::Screen::Reset();
    }
};

TEST_F(UITemplateReaderTest, CanvasesAndToolkitComponentsComeWithFieldsReferencesAndLists) {
    const auto tree = TemplateReader::Parse(R"( {
	"name":"Page",
	"rect":"1",
	"components":{
		{ "type":"Engine.Canvas", "renderMode":"0", "referenceResolution":"1080x1920", "matchWidthOrHeight":"1", "sortingOrder":"4" },
		{ "type":"Engine.CanvasGroup", "alpha":"0.5", "interactable":"0" },
		{ "type":"Engine.UI.VerticalLayoutGroup", "spacing":"12", "padding":"1x2x3x4", "childAlignment":"4" }
	},
	"children":{
		{
			"name":"Volume",
			"rect":"1",
			"components":{
				{ "type":"Engine.UI.Image", "color":"10.20.30.255" },
				{ "type":"Engine.UI.Slider", "maxValue":"10", "value":"4", "fillRect":"Fill", "targetGraphic":"." }
			},
			"children":{
				{ "name":"Fill", "rect":"1", "transform":{ "anchorMin":"0x0", "anchorMax":"0x1" } }
			}
		},
		{
			"name":"Level",
			"rect":"1",
			"components":{
				{ "type":"Engine.UI.Dropdown", "options":{ "Easy", "Normal", "Hard" }, "value":"2", "captionText":"Caption" }
			},
			"children":{
				{ "name":"Caption", "rect":"1", "components":{ { "type":"Engine.UI.Label", "fontSize":"30", "alignment":"4", "text":"x" } } }
			}
		}
	}
})");
    // Stops here if parsing failed, since the tree is dereferenced next.
    ASSERT_TRUE(tree);
    const auto page = Engine::Templates::Instantiate(*tree);
    ASSERT_TRUE(page);
    const auto canvas = page->GetComponent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->referenceResolution(), (Engine::Vector2{1080, 1920}));
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), 1);
    EXPECT_EQ(canvas->sortingOrder(), 4);
    EXPECT_FLOAT_EQ(page->GetComponent<Engine::CanvasGroup>()->alpha(), 0.5f);
    const auto layout = page->GetComponent<Engine::UI::VerticalLayoutGroup>();
    EXPECT_FLOAT_EQ(layout->spacing(), 12);
    // The four numbers keep their order: "1x2x3x4" fills RectOffset from its first member to its
    // last.
    EXPECT_EQ(layout->padding(), (Engine::UI::RectOffset{1, 2, 3, 4}));
    // Enumerations are written as numbers; 4 stands for MiddleCenter here.
    EXPECT_EQ(layout->childAlignment(), Engine::UI::TextAnchor::MiddleCenter);

    const auto volume = page->transform()->Find("Volume")->gameObject();
    const auto slider = volume->GetComponent<Engine::UI::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 4);
    // The text names Fill in the slider's components, ahead of the children block that defines it,
    // so a reference may point to an object described later.
    ASSERT_TRUE(slider->fillRect()) << "a reference by path to an object of the template";
    EXPECT_EQ(slider->fillRect()->gameObject()->name(), "Fill");
    // The template gives anchorMax 0x1, but the slider drives the fill: value 4 of maxValue 10
    // moves x to 0.4.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.4f);
    // The path "." means the object that carries the component.
    EXPECT_EQ(slider->targetGraphic()->gameObject(), volume);
    // Volume has no group of its own; the page's CanvasGroup with interactable 0 reaches down to
    // it.
    EXPECT_FALSE(slider->IsInteractable()) << "the page's group is not interactable";

    const auto dropdown = page->transform()->Find("Level")->gameObject()->GetComponent<Engine::UI::Dropdown>();
    EXPECT_EQ(dropdown->options(), (std::vector<std::string>{"Easy", "Normal", "Hard"})) << "a list";
    // The value counts from zero, so 2 selects the third option, "Hard".
    EXPECT_EQ(dropdown->value(), 2);
    ASSERT_TRUE(dropdown->captionText());
    // The caption's own text "x" is replaced by the selected option, while its font size stays as
    // the template set it.
    EXPECT_EQ(dropdown->captionText()->text(), "Hard");
    EXPECT_EQ(dropdown->captionText()->fontSize(), 30);
}

} // namespace
