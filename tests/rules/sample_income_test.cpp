// The economy of the sample campaign "Europe 1939": a turn lasts two weeks in summer, three in the autumn and a
// month in winter, and what the majors at war earn in a turn pays for a few units, not for a whole army: the
// resources yield the same per day in every season, a turn's income is its share by its length.
#include <gtest/gtest.h>

#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/country.h"
#include "model/economy.h"
#include "model/unit_build_struct.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace sample_income_test {

using C = CountryIdConstants;

TEST(SampleIncome, ATurnsIncomeBuysAFewCorpsAndFollowsTheTurnsLength)
{
    std::shared_ptr<Campaign> campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    std::unique_ptr<Game> game = fixtures::game_of(campaign, fixtures::sample_data_folder());
    game->calculate_axis_resource_strength();
    game->calculate_allied_resource_strength();
    const Economy& economy = *campaign->economy;

    // The first turn, 1 September 1939, is a summer turn of two weeks: the date moves to the 15th.
    ASSERT_EQ(campaign->date, Date(1939, 9, 1));
    EXPECT_EQ(economy.turn_length_of(campaign->date), 14);

    const struct {
        Date date;
        int days;
    } seasons[] = {{Date(1939, 9, 1), 14}, {Date(1939, 10, 1), 21}, {Date(1940, 1, 1), 30}, {Date(1940, 4, 1), 14}};
    for (const int major : {C::germany, C::uk, C::france}) {
        const Country& country = *campaign->country_array.item(major);
        const int32_t corps = country.unit_build_info->cost_array.item(UnitIdConstants::corps);
        campaign->set_date(seasons[0].date);
        const float summer = game->calculate_military_production_points(major);
        // A summer turn pays for one to four corps, and is of the order of the treasury at the start.
        EXPECT_GE(summer, float(corps)) << major;
        EXPECT_LE(summer, 4.0f * float(corps)) << major;
        EXPECT_LE(summer, 2.0f * float(country.mpp)) << major;
        for (const auto& season : seasons) {
            campaign->set_date(season.date);
            EXPECT_EQ(economy.turn_length_of(season.date), season.days);
            EXPECT_NEAR(game->calculate_military_production_points(major), summer * float(season.days) / 14.0f,
                        0.01f * summer)
                << major << " on " << season.date.day() << "." << season.date.month();
        }
    }
}

} // namespace sample_income_test
} // namespace qvk
