/*
 * Installs the services from two catalogues and checks which clock LifeSystem's networkTime
 * function returns for each.
 */
#include "services/time/TrueTimeSource.h"
#include "game/meta/lives/LifeSystem.h"
#include "services/time/TrueTime.h"

#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Features::LifeSystem;

class TrueTimeSourceTest : public ServicesTesting::ServicesFixture {};

TEST_F(TrueTimeSourceTest, TheLivesCountOnTheRegistrysNetworkTimeWhenTheCatalogueHasOne) {
    UseCatalogue("");
    ASSERT_TRUE(LifeSystem::networkTime()) << "the services give the lives their network clock";
    // The first call fetches the function and the second runs it, so null here is its answer and
    // not a missing function.
    EXPECT_EQ(LifeSystem::networkTime()(), nullptr) << "without a network-time entry the device clock serves";

    // The first entry is switched off by active 0; the second leaves that key out and still
    // counts.
    UseCatalogue(R"({"type":"Korvane.Services.TrueTime","active":"0"},{"type":"Korvane.Services.TrueTime"})");
    const auto source = LifeSystem::networkTime()();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->HasTime()) << "no time server has answered yet, so the lives wait";
    EXPECT_EQ(std::dynamic_pointer_cast<Korvane::Services::TrueTimeSource>(source) != nullptr, true);
}

} // namespace
