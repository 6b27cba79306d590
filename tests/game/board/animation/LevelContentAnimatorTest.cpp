/*
 * Tests how a piece's animator queues its clips as layers: one-shot clips, open-loop-close
 * sequences, blinks, the Awake clip on enabling and the Hide clip on hiding. The fixture registers
 * a body with sounds, opens a field and adds a piece whose clips are bare lengths without curves,
 * so only order and timing matter. Tests ask the animator for clips, step frames of 0.05 s and
 * compare the clips that the body's player started, the sounds that were sent out and the playing
 * state.
 */
#include "game/board/animation/LevelContentAnimator.h"

#include "tests/game/board/BoardFixture.h"

#include "engine/animation/AnimationClip.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace KMatchThree::Core;
using BoardTest::TestGameplay;
using BoardTest::TestPiece;

// Every clip lasts whole frames of 1/20 s.
constexpr float frame = 0.05f;

// Builds a clip with a name, a length and a wrap mode only. Four frames give a length of 0.2 s; a
// looping clip runs on until something stops it.
std::shared_ptr<const Engine::AnimationClip> Clip(const std::string& name, int frames, bool loop = false) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(static_cast<float>(frames) * frame);
    clip->SetWrapMode(loop ? Engine::WrapMode::Loop : Engine::WrapMode::Once);
    return clip;
}

class LevelContentAnimatorTest : public BoardTest::BoardFixture {
public:
    void SetUp() override {
        BoardFixture::SetUp();
        // The pairs tie a clip name to a sound id: playing "Hit" sends out "ChipHit". Clips
        // without a pair here, such as "Open", have no sound in these tests.
        Engine::TemplateObject body = Body("Piece", {{"Awake", "ChipAwake"}, {"Hit", "ChipHit"}, {"Hide", "ChipHide"}});
        body.components.push_back({"Korvane.ContentAnimator", {}});
        RegisterBodies({body});
        // The second callback captures this fixture and records sound ids instead of playing them.
        // SetUp() installs it again for each fixture, so the ids go to the list of the current
        // one.
        Korvane::ContentSound::SetOutput(
            {[] { return 1.0f; }, [this](const std::string& id) { sounds.push_back(id); }});
        OpenField();
        gameplay = std::make_shared<TestGameplay>();
        field->AddContent(gameplay);
    }

    // A piece on the field whose body knows the clips; with blink, its body has a "Blink" clip too.
    void AddPiece(bool blink = false) {
        piece = std::make_shared<TestPiece>();
        piece->bodyName("Piece");
        // The clips are the body's: set them when the body is made, before the piece is enabled.
        piece->onSetBody.Add([blink](const std::shared_ptr<Korvane::Spaces::SpaceObject>& body) {
            const auto player = body->gameObject()->GetComponent<Korvane::ContentAnimator>();
            player->clips = {{"Awake", false, Clip("Awake", 4)},     {"Hit", false, Clip("Hit", 3)},
                             {"Hide", false, Clip("Hide", 3)},       {"Open", false, Clip("Open", 2)},
                             {"Loop", false, Clip("Loop", 4, true)}, {"Close", false, Clip("Close", 2)}};
            if (blink) player->clips.push_back({"Blink", false, Clip("Blink", 2)});
        });
        // Adding the piece makes its body, which fires the handler above, and enables it. The
        // animator can therefore be read only after this call.
        field->AddContent(piece);
        animator = piece->lcAnimator;
        ASSERT_TRUE(animator && animator->animator);
        // Drops whatever enabling the piece has sounded, so a test sees only the sounds it causes
        // itself.
        sounds.clear();
    }

    // Runs frames, noting each clip the clip player starts; an action may run before a frame.
    std::vector<std::string> Run(int frames, const std::map<int, std::function<void()>>& actions = {}) {
        std::vector<std::string> trace;
        std::string last;
        const auto note = [&] {
            const auto& state = animator->animator->state();
            const std::string now = state ? state->clip.name : "";
            // Only a change of name is noted. A clip that restarts without a gap counts once,
            // while a frame with no state resets last, so the same clip is noted again after a
            // pause.
            if (now != last && !now.empty()) trace.push_back(now);
            last = now;
        };
        // Catches a clip that was already playing before the first frame.
        note();
        for (int index = 0; index < frames; ++index) {
            // The key is the number of frames already run: an action at 4 comes after 0.2 s.
            // Noting right after it catches a clip that starts within the call itself.
            if (const auto found = actions.find(index); found != actions.end()) {
                found->second();
                note();
            }
            Frame(frame);
            note();
        }
        return trace;
    }

    std::vector<std::string> sounds;
    std::shared_ptr<TestGameplay> gameplay;
    std::shared_ptr<TestPiece> piece;
    std::shared_ptr<LevelContentAnimator> animator;
};

TEST_F(LevelContentAnimatorTest, LayerCases) {
    using OneShot = std::shared_ptr<LevelContentAnimator::OneShotLayer>;
    struct Case {
        std::string name;
        std::function<std::map<int, std::function<void()>>(LevelContentAnimatorTest&)> actions;
        std::vector<std::string> clips;
        bool idleAtEnd;
    };
    // Static, so that the lambdas below can assign them without a capture. They outlive the
    // fixture and are therefore reset by hand at the end of the test.
    static std::shared_ptr<LevelContentAnimator::OpenLoopCloseLayer> loop;
    static OneShot first, second;
    const Case cases[] = {
        {"the same clip twice while it plays gives one layer",
         [](LevelContentAnimatorTest& t) {
             return std::map<int, std::function<void()>>{{0, [&t] { first = t.animator->PlayClip("Awake"); }},
                                                         {1, [&t] { second = t.animator->PlayClip("Awake"); }}};
         },
         {"Awake"},
         true},
        {"a different clip waits until the first has played to its end",
         [](LevelContentAnimatorTest& t) {
             // Awake lasts four frames and Hit is asked for after one, so Hit has to wait for the
             // other three.
             return std::map<int, std::function<void()>>{{0, [&t] { t.animator->PlayClip("Awake"); }},
                                                         {1, [&t] { t.animator->PlayClip("Hit"); }}};
         },
         {"Awake", "Hit"},
         true},
        {"an open-loop-close of priority 0 waits behind a one-shot clip, then plays in front",
         [](LevelContentAnimatorTest& t) {
             // Nothing stops the loop in this case, so the trace ends with "Loop" and both players
             // are still busy after the last frame.
             return std::map<int, std::function<void()>>{
                 {0, [&t] { t.animator->PlayClip("Awake"); }},
                 {1, [&t] { loop = t.animator->PlayOpenLoopClose("Open", "Loop", "Close", 0); }}};
         },
         {"Awake", "Open", "Loop"},
         false},
        {"a one-shot clip breaks a loop above 999: cycle, close, the clip, then open again",
         [](LevelContentAnimatorTest& t) {
             // Open takes two frames, so after four the loop is in the middle of its first cycle
             // of four. The cycle is finished before Close, and the sequence starts over with Open
             // once Hit is done.
             return std::map<int, std::function<void()>>{
                 {0, [&t] { loop = t.animator->PlayOpenLoopClose("Open", "Loop", "Close", 1000); }},
                 {4, [&t] { t.animator->PlayClip("Hit"); }}};
         },
         {"Open", "Loop", "Close", "Hit", "Open", "Loop"},
         false},
        {"stopping a looping layer plays its close clip and completes it",
         [](LevelContentAnimatorTest& t) {
             // The same timing as above, but Stop() ends the layer for good: Close plays once and
             // nothing follows it.
             return std::map<int, std::function<void()>>{
                 {0, [&t] { loop = t.animator->PlayOpenLoopClose("Open", "Loop", "Close", 5); }},
                 {4, [&t] { t.animator->Stop(loop); }}};
         },
         {"Open", "Loop", "Close"},
         true},
        {"stopping everything at once cuts the clip",
         [](LevelContentAnimatorTest& t) {
             // Unlike Stop(), this skips the Close clip.
             return std::map<int, std::function<void()>>{
                 {0, [&t] { loop = t.animator->PlayOpenLoopClose("Open", "Loop", "Close", 5); }},
                 {4, [&t] { t.animator->StopAllImmediate(); }}};
         },
         {"Open", "Loop"},
         true},
        {"a clip asked for right after cutting everything plays alone",
         [](LevelContentAnimatorTest& t) {
             return std::map<int, std::function<void()>>{
                 {0, [&t] { loop = t.animator->PlayOpenLoopClose("Open", "Loop", "Close", 5); }},
                 {4, [&t] {
                      // Both calls fall into one action, with no frame between them: the cut must
                      // not swallow the clip asked for right after it.
                      t.animator->StopAllImmediate();
                      t.animator->PlayClip("Hit");
                  }}};
         },
         {"Open", "Loop", "Hit"},
         true},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& test = cases[index];
        SCOPED_TRACE(test.name);
        // The framework has already set up the first case. Each later one gets a fresh field, so
        // no layer or sound carries over from the case before.
        if (index > 0) {
            TearDown();
            SetUp();
        }
        AddPiece();
        // Forty frames are 2 s, longer than any of the finite sequences above. The actions look up
        // the animator when they run, so they act on the piece just added.
        EXPECT_EQ(Run(40, test.actions(*this)), test.clips);
        EXPECT_EQ(!animator->animator->IsPlaying(), test.idleAtEnd);
        EXPECT_EQ(!animator->IsPlaying(), test.idleAtEnd);
    }
    // Both were filled by the first case: the second request for a clip that is still playing
    // returns the layer of the first.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first);
    loop.reset();
    first.reset();
    second.reset();
}

TEST_F(LevelContentAnimatorTest, TheAnimatorIsPlayingAsLongAsAnyLayerWaits) {
    AddPiece();
    animator->PlayClip("Awake");
    const auto hit = animator->PlayClip("Hit");
    int idleFrames = 0;
    // Awake and Hit together last seven frames, 0.35 s. Six frames end inside that span, so the
    // animator must report playing throughout, even in a frame where the clip player itself is
    // idle.
    for (int index = 0; index < 6; ++index) {
        Frame(frame);
        if (!animator->animator->IsPlaying()) ++idleFrames;
        EXPECT_TRUE(animator->IsPlaying()) << index;
    }
    EXPECT_FALSE(hit->isComplete());
    for (int index = 0; index < 10; ++index) Frame(frame);
    EXPECT_TRUE(hit->isComplete());
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(LevelContentAnimatorTest, AContentKilledWhileItsClipPlaysLeavesNoRoutineBehind) {
    AddPiece(true);
    // Set after the piece was added, so enabling it has not played Awake; the layers come from the
    // two calls below.
    gameplay->playing = true;
    animator->PlayClip("Awake");
    animator->PlayOpenLoopClose("Open", "Loop", "Close", 1000);
    Frame(frame);
    // Shows that routines are running at all; without this the zero at the end would prove
    // nothing.
    EXPECT_GT(field->coroutine->Count(), 0u);
    piece->Kill();
    // The looping layer was never stopped and would keep its routine alive, so a count of zero
    // means that killing the piece ended it.
    for (int index = 0; index < 10; ++index) Frame(frame);
    EXPECT_EQ(field->coroutine->Count(), 0u);
}

TEST_F(LevelContentAnimatorTest, AClipPlaysItsSoundAndIsInFrontWhenTheCallReturns) {
    AddPiece();
    const auto layer = animator->PlayClip("Hit");
    ASSERT_TRUE(layer);
    // No frame has run since PlayClip(): layer, clip and sound all have to be in place when it
    // returns.
    EXPECT_EQ(animator->currentlayer, layer);
    ASSERT_TRUE(animator->animator->state());
    EXPECT_EQ(animator->animator->state()->clip.name, "Hit");
    EXPECT_EQ(sounds, std::vector<std::string>{"ChipHit"}) << "the second play of the sound within 0.03 s is dropped";
    EXPECT_FALSE(animator->HasClip("Missing"));
    EXPECT_FALSE(animator->HasClip(""));
    EXPECT_TRUE(animator->HasClip("Loop"));
}

TEST_F(LevelContentAnimatorTest, EnablingPlaysAwakeOnlyWhileThePlayModePlays) {
    AddPiece();
    EXPECT_FALSE(animator->animator->IsPlaying()) << "made while the board is built: the end pose only";
    EXPECT_FALSE(animator->IsPlaying());
    gameplay->playing = true;
    // Adds a second piece; piece and animator now point to that one, and the first stays on the
    // field.
    AddPiece();
    ASSERT_TRUE(animator->animator->state());
    EXPECT_EQ(animator->animator->state()->clip.name, "Awake");
}

TEST_F(LevelContentAnimatorTest, HidingWaitsForTheHideClipThenDisables) {
    AddPiece();
    piece->Hide();
    EXPECT_TRUE(piece->enabled());
    int frames = 0;
    // The piece stays enabled while its Hide clip plays. The clip takes three frames and the
    // checks leave up to two more for starting it and for noticing its end.
    while (piece->enabled() && frames < 20) {
        Frame(frame);
        ++frames;
    }
    EXPECT_FALSE(piece->enabled());
    EXPECT_GE(frames, 3) << "the hide clip lasts three frames";
    EXPECT_LE(frames, 5);
    EXPECT_EQ(sounds, std::vector<std::string>{"ChipHide"});
}

TEST_F(LevelContentAnimatorTest, TheFirstBlinkComesAtOnceAndTheNextTwoToSixSecondsLater) {
    AddPiece(true);
    std::vector<float> blinks;
    bool was = false;
    // The state is read before each frame, so a blink that began while the piece was added is
    // recorded at time 0. Nine seconds cover the longest allowed gap of 6.2 s.
    for (float time = 0; time < 9; time += frame) {
        const auto& state = animator->animator->state();
        const bool blinking = state && state->clip.name == "Blink";
        // Only the start of a blink is stored; the clip lasts two frames and would otherwise be
        // counted twice.
        if (blinking && !was) blinks.push_back(time);
        was = blinking;
        Frame(frame);
    }
    ASSERT_GE(blinks.size(), 2u);
    EXPECT_EQ(blinks[0], 0);
    EXPECT_GE(blinks[1] - blinks[0], 2.0f);
    EXPECT_LE(blinks[1] - blinks[0], 6.0f + 4 * frame);
}

TEST_F(LevelContentAnimatorTest, ABlinkIsSkippedWhileAnotherLayerPlays) {
    AddPiece(true);
    // Cuts the first blink, which starts as soon as the piece is enabled, so the trace cannot
    // contain it.
    animator->StopAllImmediate();
    const auto loop = animator->PlayOpenLoopClose("Open", "Loop", "Close", 5);
    // 200 frames are 10 s, longer than the longest gap between blinks, so at least one falls due
    // while the loop plays.
    std::vector<std::string> trace = Run(200);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Blink"), 0) << "ten seconds of looping: no blink";
}

TEST_F(LevelContentAnimatorTest, TheFastForwardModeSuppressesEveryClipSoundAndWait) {
    // Has to be set before the piece is added, since enabling it is what would start Awake and the
    // first blink.
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    gameplay->playing = true;
    AddPiece(true);
    EXPECT_FALSE(animator->animator->IsPlaying()) << "no Awake";
    EXPECT_EQ(animator->PlayClip("Hit"), nullptr);
    EXPECT_EQ(animator->PlayOpenLoopClose("Open", "Loop", "Close", 0), nullptr);
    Korvane::Enumerator waiting = animator->PlayClipAndWait("Hit");
    EXPECT_FALSE(waiting.MoveNext()) << "ends at once";
    piece->Hide();
    EXPECT_FALSE(piece->enabled()) << "hidden within the call: nothing to wait for";
    EXPECT_EQ(Run(100), std::vector<std::string>{}) << "no blink either";
    EXPECT_TRUE(sounds.empty());
}

} // namespace
