/*
 * Checks the reading of clips from text: single clips, the clip libraries of animators, and the
 * clip files in the content folder. Parsed clips are examined by evaluating their curves between
 * keys, which shows the interpolation as well as the values. Clips are found by name through a
 * shared register, so a test has to register them, or set the content folder and a loader, before
 * anything refers to them. Faults in the text are checked through captured log messages.
 */
#include "framework/ui/animation/clips/ClipReader.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Template.h"
#include "framework/core/behaviours/EngineComponents.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/animation/AnimationTypes.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Korvane::ClipReader;

// The scale keys and the events stand out of time order here, so the checks on this clip also
// cover sorting.
constexpr const char* pulse = R"( {
	"length":"2",
	"wrapMode":"PingPong",
	"curves":{
		{
			"property":"scale.x, scale.y",
			"keys":{
				{
					"time":"1",
					"value":"2"
				},
				{
					"time":"0",
					"value":"1"
				}
			}
		},
		{
			"path":"Glow",
			"property":"alpha",
			"interpolation":"Linear",
			"keys":{
				{
					"time":"0",
					"value":"0"
				},
				{
					"time":"1",
					"value":"1",
					"interpolation":"Constant"
				},
				{
					"time":"1.5",
					"value":"0.5"
				}
			}
		},
		{
			"property":"sprite",
			"keys":{
				{
					"time":"0.5",
					"sprite":"Lit"
				}
			}
		},
		{
			"property":"active",
			"keys":{
				{
					"time":"0",
					"value":"1"
				},
				{
					"time":"1",
					"value":"0"
				}
			}
		}
	},
	"events":{
		{
			"time":"0.5",
			"function":"Ring",
			"int":"3"
		},
		{
			"time":"0.25",
			"function":"Spawn",
			"object":"Spark"
		},
		{
			"time":"9",
			"string":"no function, no event"
		}
	}
})";

class ClipReaderTest : public AnimationTesting::AnimationFixture {};

TEST_F(ClipReaderTest, ReadsLengthWrapModeCurvesAndEvents) {
    const auto clip = ClipReader::Parse(pulse, "Pulse");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Pulse");
    EXPECT_EQ(clip->length(), 2);
    EXPECT_EQ(clip->wrapMode(), Engine::WrapMode::PingPong);
    const auto& curves = clip->curves();
    // Four entries give five curves, because "scale.x, scale.y" is split into two curves with the
    // same keys.
    ASSERT_EQ(curves.size(), 5u);
    EXPECT_EQ(curves[0].kind, Engine::AnimatedProperty::ScaleX);
    EXPECT_EQ(curves[1].kind, Engine::AnimatedProperty::ScaleY);
    EXPECT_EQ(curves[0].curve.keys().front().value, 1) << "keys are sorted by time";
    EXPECT_FLOAT_EQ(curves[0].curve.Evaluate(0.5f), 1.5f);
    EXPECT_EQ(curves[2].path, "Glow");
    EXPECT_FLOAT_EQ(curves[2].curve.Evaluate(0.5f), 0.5f) << "linear by the curve's default";
    // The key at 1 holds its value until the key at 1.5. With the curve's Linear default the
    // result at 1.25 would be 0.75.
    EXPECT_FLOAT_EQ(curves[2].curve.Evaluate(1.25f), 1) << "constant by the key's own";
    EXPECT_EQ(curves[3].sprites, (std::vector<Engine::SpriteKey>{{0.5f, "Lit"}}));
    EXPECT_EQ(curves[4].kind, Engine::AnimatedProperty::Active);
    // Held keys keep the object active up to the switch at 1; interpolating from 1 to 0 would
    // already give about 0.01 here.
    EXPECT_EQ(curves[4].curve.Evaluate(0.99f), 1) << "an on-off switch holds its keys";
    // The event without a function is dropped, and the other two are sorted, so "Spawn" at 0.25
    // comes before "Ring" at 0.5.
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].functionName, "Spawn");
    EXPECT_EQ(clip->events()[0].objectReferenceParameter, "Spark");
    EXPECT_EQ(clip->events()[1].intParameter, 3);
}

TEST_F(ClipReaderTest, DefaultsLengthToTheLastKeyOrEventAndReadsWrapModesByNumber) {
    const auto clip = ClipReader::Parse(R"( {
	"wrapMode":"2",
	"curves":{
		{
			"property":"position.y",
			"keys":{
				{
					"time":"0.75",
					"value":"1"
				}
			}
		}
	},
	"events":{
		{
			"time":"1.25",
			"function":"Done"
		}
	}
})",
                                        "Drop");
    ASSERT_TRUE(clip);
    // The last key is at 0.75 and the last event at 1.25; the later one gives the length, so the
    // event is still reached.
    EXPECT_EQ(clip->length(), 1.25f);
    EXPECT_EQ(clip->wrapMode(), Engine::WrapMode::Loop);
    // Text that holds no clip gives null and not an empty clip, which lets a caller tell the two
    // apart.
    EXPECT_FALSE(ClipReader::Parse("", "Empty"));
    EXPECT_FALSE(ClipReader::Parse("not a clip", "Broken"));
}

// A clip that never ends would hold whatever waits for it for ever.
TEST_F(ClipReaderTest, AnEndlessOrNegativeLengthIsClampedWithAWarning) {
    struct Case {
        std::string clip;
        float length;
        bool warned;
    };
    // A huge finite length is cut to maxLength, while an infinite or negative one becomes 0. The
    // row with only an event shows that a length derived from it is limited in the same way, with
    // the same warning.
    const std::vector<Case> cases = {
        {R"({"length":"1e30"})", ClipReader::maxLength, true},
        {R"({"length":"inf"})", 0, true},
        {R"({"length":"-2"})", 0, true},
        {R"({"events":{{"time":"1e30","function":"Done"}}})", ClipReader::maxLength, true},
        {R"({"length":"60"})", 60, false},
    };
    for (const Case& c : cases) {
        // A capture for each row keeps a warning of one row from counting for the next, which
        // matters for the last row, where none is expected.
        Engine::LogCapture log;
        const auto clip = ClipReader::Parse(c.clip, "Long");
        ASSERT_TRUE(clip) << c.clip;
        EXPECT_EQ(clip->length(), c.length) << c.clip;
        EXPECT_EQ(log.Contains(Engine::LogType::Warning, "The clip \"Long\" has the \"length\""), c.warned) << c.clip;
    }
    Engine::LogCapture log;
    ClipReader::Parse(R"({"length":"1"} junk)", "Junk");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "The clip \"Junk\", line 1: ")) << "junk is reported";
}

TEST_F(ClipReaderTest, LibrariesNameFileClipsAndInlineClipsAndReportMissingOnes) {
    // The library looks up "Fade" while it is being read, so the clip has to be registered first.
    // "Show" and "Hide" use this one clip, and only the reverse flag of their entries differs.
    Engine::AnimationClips::Register("Fade", ClipReader::Parse(pulse, "Fade"));
    Engine::LogCapture log;
    const auto library = ClipReader::ReadLibrary(R"( {
	{
		"name":"Show",
		"clip":"Fade"
	},
	{
		"name":"Hide",
		"clip":"Fade",
		"reverse":"1"
	},
	{
		"name":"Nudge",
		"length":"0.5",
		"curves":{
			{
				"property":"position.x",
				"keys":{
					{
						"time":"0.5",
						"value":"1"
					}
				}
			}
		}
	},
	{
		"name":"Lost",
		"clip":"NoSuchClip"
	}
})");
    ASSERT_EQ(library.size(), 4u);
    EXPECT_EQ(library[0].clip, Engine::AnimationClips::Find("Fade"));
    EXPECT_TRUE(library[1].reverse);
    ASSERT_TRUE(library[2].clip);
    EXPECT_EQ(library[2].clip->length(), 0.5f);
    // An entry whose clip is not found is reported but kept with a null clip, which is why the
    // library still has four entries.
    EXPECT_FALSE(library[3].clip);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "NoSuchClip"));
}

TEST_F(ClipReaderTest, ATemplateCarriesItsAnimatorsClipLibraryAndTheContentClipsLoadByName) {
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_SOURCE_DIR) / "content");
    // The types have to be known before the template is instantiated, since it names its component
    // only by the text in "type".
    Korvane::RegisterEngineComponents();
    Korvane::TypeRegistry::Instance().Register<Korvane::BaseBehaviour, Engine::Behaviour>("Korvane.BaseBehaviour");
    Korvane::RegisterAnimationTypes();
    const auto tree = Korvane::Serialization::TemplateReader::Parse(R"( {
	"name":"Button",
	"components":{
		{
			"type":"Korvane.ContentAnimator",
			"ignoreTimeScale":"1",
			"clips":{
				{
					"name":"Click",
					"clip":"Click"
				},
				{
					"name":"Wobble",
					"length":"1",
					"wrapMode":"Loop",
					"curves":{
						{
							"property":"rotation.z",
							"keys":{
								{
									"time":"0",
									"value":"0"
								},
								{
									"time":"1",
									"value":"10"
								}
							}
						}
					}
				}
			}
		}
	}
})");
    ASSERT_TRUE(tree);
    const auto object = Engine::Templates::Instantiate(*tree);
    const auto animator = object->GetComponent<Korvane::ContentAnimator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->ignoreTimeScale);
    EXPECT_TRUE(animator->HasClip("Click")) << "read from the content folder's clip file";
    EXPECT_TRUE(animator->HasClip("Wobble"));
    animator->Play("Wobble");
    // The mode comes from the inline clip's "wrapMode", because Play was given none.
    EXPECT_EQ(animator->state()->mode, Engine::WrapMode::Loop);
    // The factory and the content folder are static and outlive the test, so both are reset for
    // the tests that follow.
    Engine::Templates::SetComponentFactory(nullptr);
    Engine::ApplicationPaths::SetContentFolder({});
}

TEST_F(ClipReaderTest, EveryFrameworkClipLoadsAndEndsAtRest) {
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_SOURCE_DIR) / "content");
    // With the loader installed, Find reads a clip by name from the content folder; the test
    // registers none itself.
    ClipReader::InstallLoader();
    for (const char* name : {"Show", "Hide", "Awake", "PressDown", "Click", "Lock", "Unlock", "On", "Off"}) {
        const auto clip = Engine::AnimationClips::Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0) << name;
        EXPECT_LE(clip->length(), 0.5f) << name << ": interface clips are short";
        for (const auto& curve : clip->curves()) {
            EXPECT_TRUE(curve.path.empty()) << name << ": framework clips act on the object itself";
            // A key after the clip's length would never be reached, and the object would be left
            // short of its final pose.
            EXPECT_LE(curve.curve.EndTime(), clip->length()) << name;
        }
    }
    // A name that leads out of the clip folder by a relative path gives no clip.
    EXPECT_FALSE(Engine::AnimationClips::Find("../Data/GameParameters"));
    Engine::ApplicationPaths::SetContentFolder({});
}

} // namespace
