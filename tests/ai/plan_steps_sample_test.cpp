// The computer's plan steps over the sample campaign "Europe 1939", for either side: the capitals' garrisons
// fire, and the plan map is left sound: every entry on a unit, of a plan in play and of the unit's side.
#include <gtest/gtest.h>

#include <memory>

#include "ai/passes/plan_passes.h"
#include "ai/unwatched_pass_view.h"
#include "fixtures/computer_assessment.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign.h"
#include "model/country.h"
#include "platform/clock.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/plan_ids.h"

namespace qvk {
namespace plan_steps_sample_test {

using P = PlanIdConstants;

// Each side gets a freshly built campaign, an assessment and then the three plan steps in the
// order removals, primary, secondary. After that the plan map is compared with the unit map tile
// by tile.
TEST(PlanStepsOnTheSampleCampaign, EverySideGarrisonsItsCapitalAndLeavesASoundPlanMap)
{
    for (bool axis : {true, false}) {
        auto campaign = fixtures::sample_campaign();
        ASSERT_TRUE(campaign) << "the build has not written the sample data";
        clock::ScopedTestClock test_clock;
        const std::unique_ptr<Game> rules = fixtures::game_of(campaign, fixtures::sample_data_folder());
        Game& game = *rules;
        testing::UnwatchedPassView view(game);
        game.make_script_variable_arrays();
        game.options->ai = true;
        // The turn is set before the assessment, so that the assessment and the steps work for the
        // side whose capital is looked up below: Germany for the Axis, France for the Allies.
        campaign->set_axis_turn(axis);
        fixtures::assess(game);

        handle_plan_removals(game, view);
        handle_plan_primary_assignment(game, view);
        handle_plan_secondary_assignment(game);

        const int capital_holder = axis ? CountryIdConstants::germany : CountryIdConstants::france;
        bool garrisoned = false;
        for (const auto& plan : campaign->plan_event_list)
            garrisoned = garrisoned || (plan->id == P::garrison && plan->country_id == capital_holder);
        EXPECT_TRUE(garrisoned) << (axis ? "Axis" : "Allies");

        const Campaign& c = *campaign;
        int entries = 0;
        for (int x = 0; x < game.map_width; ++x)
            for (int y = 0; y < game.map_height; ++y) {
                const Unit* unit = c.unit_map.item(x, y).get();
                const PlanEvent* entry = c.plan_map.item(x, y).get();
                if (entry) {
                    ++entries;
                    // The unit is dereferenced a few lines down, so a missing one ends the whole
                    // test here, a side still to come included.
                    ASSERT_NE(unit, nullptr) << x << "," << y;
                    EXPECT_TRUE(game.has_plan(*entry)) << x << "," << y;
                    // Alignments are compared, not country ids: a unit may serve the plan of
                    // another country of its side.
                    EXPECT_EQ(c.country_array.item(entry->country_id)->alignment,
                              c.country_array.item(unit->country_id)->alignment)
                        << x << "," << y;
                }
            }
        // On an empty plan map the loop above would check nothing and pass; this count rules that
        // out.
        EXPECT_GT(entries, 0) << "the side's units at war have plans";
    }
}

} // namespace plan_steps_sample_test
} // namespace qvk
