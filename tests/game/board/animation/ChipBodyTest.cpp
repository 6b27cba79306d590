/*
 * Loads the chip's real template from the build's content folder, puts a piece with that body on a
 * field and checks that its animator has the clips listed here, each with a loaded clip file. It
 * then steps frames to see that the clip played on enabling moves the icon's scale.
 */
#include "game/board/animation/LevelContentAnimator.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/core/extensions/ExtensionsEngine.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;

// The shipped body of the simple chip, with its clips from the build's content folder.
class ChipBodyTest : public BoardTest::BoardFixture {};

TEST_F(ChipBodyTest, TheSimpleChipsBodyKnowsEveryClipAPieceAsksFor) {
    const auto content = std::filesystem::path(KMT_BINARY_DIR) / "content";
    Engine::ApplicationPaths::SetContentFolder(content);
    // The template is loaded under the same name that the asset item below and bodyName() use; the
    // three have to agree.
    ASSERT_TRUE(
        Korvane::Serialization::TemplateReader::LoadFile(content / "Templates" / "SimpleChip.ks", "SimpleChip"));
    Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(
        std::vector<Korvane::ContentManager::AssetManager::Item>{{"SimpleChip", "Templates/SimpleChip.ks"}}));
    OpenField();
    auto gameplay = std::make_shared<BoardTest::TestGameplay>();
    // Set before the chip is added, because Awake plays on enabling only while the play mode
    // plays.
    gameplay->playing = true;
    field->AddContent(gameplay);
    auto chip = std::make_shared<BoardTest::TestPiece>();
    chip->bodyName("SimpleChip");
    field->AddContent(chip);
    const auto& animator = chip->lcAnimator;
    ASSERT_TRUE(animator && animator->animator && animator->sound);
    for (const char* clip : {"Awake", "Blink", "Hide", "Destroying", "Landing", "LayerDown"}) {
        EXPECT_TRUE(animator->HasClip(clip)) << clip;
        // HasClip() knows the name; this looks up the entry itself to see that its clip was loaded
        // too.
        const auto found = std::find_if(animator->animator->clips.begin(), animator->animator->clips.end(),
                                        [&](const auto& entry) { return entry.name == clip; });
        ASSERT_NE(found, animator->animator->clips.end()) << clip;
        EXPECT_TRUE(found->clip) << clip << " reads from its clip file";
    }
    ASSERT_TRUE(animator->animator->state());
    EXPECT_EQ(animator->animator->state()->clip.name, "Awake");
    const auto sprite = Korvane::Extensions::ExtensionsEngine::GetChildByName(*chip->body->transform(), "Icon");
    ASSERT_TRUE(sprite);
    Frame(0.02f);
    EXPECT_LT(sprite->localScale().x, 0.5f) << "the piece pops in from small";
    // Thirty more frames of 0.02 s bring the total to 0.62 s, enough for the scale to settle.
    for (int frame = 0; frame < 30; ++frame) Frame(0.02f);
    EXPECT_FLOAT_EQ(sprite->localScale().x, 1) << "and settles at full size";
}

} // namespace
