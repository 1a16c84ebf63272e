// A new game counts each country's worth for a plunder afresh from what it holds on the map: whatever a
// campaign file carried in its place is dropped.
#include <gtest/gtest.h>

#include "model/campaign.h"
#include "model/country.h"
#include "shell/program_window.h"
#include "support/country_ids.h"

namespace qvk {
namespace surrender_worth_at_start_test {

constexpr int32_t carried = 1000000;

// The sample campaign with a worth far above anything its countries hold, as a stale file might carry.
struct StaleWorthWindow : fixtures::PlayerWindow {
    using PlayerWindow::PlayerWindow;
    CampaignChoice select_campaign() override
    {
        CampaignChoice choice = PlayerWindow::select_campaign();
        for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id)
            choice.campaign->country_array.item(id)->set_id(carried);
        return choice;
    }
};

using SurrenderWorthAtStart = testing::ProgramWindowTest<StaleWorthWindow>;

TEST_F(SurrenderWorthAtStart, EachCountryStartsAtWhatItHolds)
{
    ASSERT_TRUE(fixtures::start_game_from_main_menu(window)) << "no game was started";
    const Campaign& c = *window.game->campaign;
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id)
        EXPECT_LT(c.country_array.item(id)->id, carried) << "country " << id;
    EXPECT_GT(c.country_array.item(CountryIdConstants::germany)->id, 0) << "Germany holds towns and units";
}

} // namespace surrender_worth_at_start_test
} // namespace qvk
