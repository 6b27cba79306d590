/*
 * Checks what page extensions and space links do as pages are shown and hidden. A test writes a
 * catalogue of two pages as text, initializes the pages from it, shows them in turn, and then
 * reads the outcome from a fake advert network, the sound controller or the list of spaces.
 * Extensions and links name a space class by text, so the fixture registers its test space under
 * such a name first. Spaces live in a shared list and are destroyed after each test, so that none
 * is counted by the next.
 */
#include "engine/audio/AudioSource.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/audio/SoundController.h"
#include "framework/ui/spaces/SpaceLink.h"
#include "tests/framework/ui/AdvertFakes.h"
#include "tests/framework/ui/PageFixture.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Sounds::SoundController;
using Korvane::Spaces::Space;
using Korvane::UI::Page;

/// A space built at once that counts its pauses.
struct LinkedSpace : Space {
    // The co_return makes this a coroutine that ends without ever waiting, so completing the space
    // takes no extra frames.
    Korvane::Enumerator Complete() override { co_return; }
};

/// A panel (link ID 1) on which each page's extensions are tried; "Other" shows nothing.
class PageExtensionTest : public UITesting::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<LinkedSpace, Space>("Test.LinkedSpace");
        panel = Panel("Menu", 1, false);
    }
    void TearDown() override {
        // Spaces go before the base fixture is torn down, in the reverse order of SetUp.
        Space::DestroyAll();
        Space::catchers().clear();
        PageFixture::TearDown();
    }
    // Call this before Page::Get. Each argument is pasted into a record as a list, so several
    // extensions must be joined by commas, as the space pause test does.
    void Pages(const std::string& extensions, const std::string& otherExtensions = {}) {
        Catalogue(Record("Menu", {1}, 0, extensions) + ",\n" + Record("Other", {}, 0, otherExtensions));
        Page::Initialize();
    }
    // The keys are pasted straight after the type, so a text that is not empty must begin with a
    // comma.
    static std::string Extension(const std::string& type, const std::string& keys = {}) {
        return "{\"type\":\"" + type + "\"" + keys + "}";
    }
    // Returns its own list of shared pointers. The spaces in it stay in memory as long as the
    // caller holds the list, even once they are destroyed.
    static std::vector<std::shared_ptr<Space>> Linked() {
        std::vector<std::shared_ptr<Space>> found;
        for (const auto& space : Space::all())
            if (std::dynamic_pointer_cast<LinkedSpace>(space)) found.push_back(space);
        return found;
    }
    std::shared_ptr<Korvane::UIPanel> panel;
};

TEST_F(PageExtensionTest, AnInterstitialPageAsksForAnAdvertAtEachShow) {
    const auto network = AdvertTesting::FakeAdNetwork::Joined("Fake", 1, {Korvane::AdType::Interstitial});
    network->stayReady = true;
    Pages(Extension("Korvane.Advertising.InterstitialAdsPageExtension"));
    Page::Get("Menu")->Show(true);
    Page::Get("Other")->Show(true);
    Page::Get("Menu")->Show(true);
    // Allows a clip's length for each of the three shows before the adverts are counted.
    for (int frame = 0; frame < 3 * clipFrames; ++frame) Frame();
    // Menu was shown twice and Other, which has no extension, once: two requests, not one for the
    // page's lifetime and not three.
    ASSERT_EQ(network->shows.size(), 2u);
    const auto& shown = network->shows.front();
    EXPECT_EQ(shown.type, Korvane::AdType::Interstitial);
    EXPECT_FALSE(shown.hasCallback);
}

TEST_F(PageExtensionTest, APageMusicPlaysAtThePageVolumeAndTheSameMusicDoesNotRestart) {
    Pages(Extension("Korvane.Sounds.MusicPageExtension", ",\"clip\":\"Music\",\"volume\":\"0.5\""),
          Extension("Korvane.Sounds.MusicPageExtension", ",\"clip\":\"Music\",\"volume\":\"1\""));
    // The source plays at the user's volume times the page's factor: 0.8 * 0.5 = 0.4.
    SoundController::MusicVolume(0.8f);
    Page::Get("Menu")->Show(true);
    Frame();
    ASSERT_TRUE(SoundController::musicSource());
    EXPECT_FLOAT_EQ(SoundController::musicSource()->volume(), 0.4f);
    // Remembers the number of plays so far; if the second page restarted the same clip, the number
    // would grow.
    const auto plays = Played().size();
    Page::Get("Other")->Show(true);
    Frame();
    EXPECT_EQ(Played().size(), plays);
    EXPECT_FLOAT_EQ(SoundController::musicSource()->volume(), 0.4f) << "the factor waits for the next volume change";
    // Setting the same value again is not skipped: it applies the factor of the current page, 0.8
    // * 1 = 0.8.
    SoundController::MusicVolume(0.8f);
    EXPECT_FLOAT_EQ(SoundController::musicSource()->volume(), 0.8f);
}

TEST_F(PageExtensionTest, ASpacePausePagePausesOrResumesTheFirstSpaceOfItsClass) {
    // Menu pauses with "1" and Other resumes with "0". Other also carries an extension for a class
    // that is not registered, which must not keep its neighbour from resuming the space.
    Pages(Extension("Korvane.Spaces.SpacePausePageExtension", ",\"spaceType\":\"Test.LinkedSpace\",\"pause\":\"1\""),
          Extension("Korvane.Spaces.SpacePausePageExtension", ",\"spaceType\":\"Test.LinkedSpace\",\"pause\":\"0\"") +
              ",\n" + Extension("Korvane.Spaces.SpacePausePageExtension", ",\"spaceType\":\"Test.NoSuchSpace\""));
    const auto space = Space::Create<LinkedSpace>();
    space->enabled(true);
    int pauses = 0, resumes = 0;
    space->onPause.Add([&pauses] { ++pauses; });
    space->onUnpause.Add([&resumes] { ++resumes; });
    Page::Get("Menu")->Show(true);
    // No frame has run since Show, so the pause is signalled within the call itself.
    EXPECT_EQ(pauses, 1);
    Page::Get("Other")->Show(true);
    EXPECT_EQ(resumes, 1);
    // The space eases its clock; let it finish, or the easing routine would keep the space alive.
    Frames(120);
    EXPECT_FALSE(space->TimeScaleChanging());
}

TEST_F(PageExtensionTest, ASpaceLinkShownWithItsPageCreatesOneSpaceAndDestroysOnlyASpaceItCreated) {
    auto link = std::make_shared<Korvane::Spaces::SpaceLink>();
    link->spaceType = Korvane::TypeSelector("Test.LinkedSpace");
    panel->gameObject()->AddComponent(link);
    Pages({});
    Page::Get("Menu")->Show(true);
    Frame();
    ASSERT_EQ(Linked().size(), 1u);
    // Holding the pointer keeps the object readable after its destruction, which the checks at the
    // end depend on.
    const auto created = Linked().front();
    EXPECT_TRUE(created->enabled());
    EXPECT_EQ(link->space(), created);

    Page::Get("Other")->Show(true);
    Frame();
    // Leaving the page only disables the space; it is still in the list, ready to be enabled
    // again.
    EXPECT_FALSE(created->enabled());
    Page::Get("Menu")->Show(true);
    Frame();
    EXPECT_EQ(Linked().size(), 1u) << "showing again reuses the space";
    EXPECT_TRUE(created->enabled());

    // A second link finds the space there and must leave it alone when it ends.
    auto other = Panel("Other", 2, true);
    auto borrower = std::make_shared<Korvane::Spaces::SpaceLink>();
    borrower->spaceType = Korvane::TypeSelector("Test.LinkedSpace");
    other->gameObject()->AddComponent(borrower);
    Frame();
    // A link reports only a space it created itself. This null is what marks the borrower as not
    // the owner, so its end must not destroy anything.
    EXPECT_EQ(borrower->space(), nullptr);
    borrower->Kill();
    EXPECT_FALSE(created->IsDestroyed());
    link->Kill();
    EXPECT_TRUE(created->IsDestroyed());
    EXPECT_TRUE(Linked().empty());
}

TEST_F(PageExtensionTest, AWaitingLinkHidesItsSpaceOnlyOnceThePagesStopAnimating) {
    auto link = std::make_shared<Korvane::Spaces::SpaceLink>();
    link->spaceType = Korvane::TypeSelector("Test.LinkedSpace");
    link->waitUI = true;
    panel->gameObject()->AddComponent(link);
    Pages({});
    Page::Get("Menu")->Show(true);
    Frame();
    const auto space = link->space();
    ASSERT_TRUE(space);
    // Makes the pages count as animating until the handle is disposed, without a real animation.
    const auto busy = Page::NewActiveAnimation();
    panel->gameObject()->SetActive(false);
    // Several frames pass, so a space that is merely switched off a frame late would fail the next
    // check.
    Frames(3);
    EXPECT_TRUE(space->enabled());
    busy->Dispose();
    // With the handle gone the link notices within two frames that the pages are at rest, and
    // disables its space.
    Frames(2);
    EXPECT_FALSE(space->enabled());
}

} // namespace
