#include <gtest/gtest.h>

#include <map>

#include "events/convoy_event.h"
#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "rules/drawn_map.h"
#include "rules/turn/mpp_collection.h"
#include "rules/turn/turns_remaining.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"

namespace qvk {
namespace mpp_collection_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::tile;

// A rules object whose convoys carry the terms a test gives them.
class ConvoyGame : public Game {
public:
    explicit ConvoyGame(std::shared_ptr<Campaign> campaign) : Game(std::move(campaign), std::make_shared<Options>(), "")
    {
        initialize();
    }

    std::shared_ptr<ConvoyEvent> convoy(int source, int receiver, int percentage, bool active = true)
    {
        auto event = std::make_shared<ConvoyEvent>();
        ConvoyTerms& t = terms[event.get()];
        t.flag = true;
        t.country_id = source;
        t.transfer_id = receiver;
        t.percentage = percentage;
        (active ? active_convoy_event_list : inactive_convoy_event_list).extend(event);
        return event;
    }

    std::optional<ConvoyTerms> convoy_terms(const ConvoyEvent& event) const override
    {
        auto found = terms.find(&event);
        if (found == terms.end()) return std::nullopt;
        return found->second;
    }

    std::map<const ConvoyEvent*, ConvoyTerms> terms;
};

// British land, four cities' worth: the UK's own city (25), an American city (25) and a Canadian village
// held by the UK (4 x 5 = 20). The Allies have just played.
class Collection : public ::testing::Test {
protected:
    Collection()
    {
        campaign = testing::uniform_campaign(4, 2);
        place_resource(*campaign, 0, 0, R::city);
        place_resource(*campaign, 2, 0, R::city);
        tile(*campaign, 2, 0).country_id = tile(*campaign, 2, 0).control_id = C::usa;
        place_resource(*campaign, 3, 0, R::village);
        tile(*campaign, 3, 0).country_id = C::canada;
        country(C::canada).activation = Country::at_war;
        campaign->axis_turn = false;
        for (const auto& each : campaign->country_array)
            each->research->level_array.put(0, ResearchConstants::industrial_technology);
        auto rules = std::make_unique<ConvoyGame>(campaign);
        game = rules.get();
        view.set_game(std::move(rules));
        view.sound_effects = true;
    }
    Country& country(int id) { return *campaign->country_array.item(id); }

    std::shared_ptr<Campaign> campaign;
    ConvoyGame* game = nullptr;
    fixtures::RecordingTurnView view;
};

TEST_F(Collection, AMinorsConvoyIsNotIncomeOfItsMajorButIsShippedWithItsLosses)
{
    game->convoy(C::canada, C::uk, 50);
    EXPECT_FLOAT_EQ(game->calculate_military_production_points(C::uk), 25.0f);
    game->convoy(C::canada, C::uk, 50, false); // an inactive convoy also keeps the minor's income apart
    EXPECT_FLOAT_EQ(game->calculate_military_production_points(C::uk), 5.0f);
}

TEST_F(Collection, ConvoysCarryEarnedIncomeInListOrderAndAShortLossListCountsAsNoLoss)
{
    game->convoy(C::canada, C::uk, 50);  // 20 x 50% = 10, of which 3 are lost
    game->convoy(C::usa, C::uk, 50);     // half of the 25 the USA just earned: 12, no loss recorded
    game->convoy(C::usa, C::canada, 50); // a receiver that is no major: skipped
    game->convoy(C::usa, C::france, 50); // half of what the USA has left of its earnings: 13 / 2 = 6
    game->convoy(C::germany, C::uk, 50); // a source of the other side: carries nothing
    view.lost_convoy_mpp_array[C::uk].push_back(3);

    handle_mpp_collection(*view.game, view);

    EXPECT_EQ(country(C::uk).mpp, 101 + 25 + 10 - 3 + 12);
    EXPECT_EQ(country(C::usa).mpp, 103 + 25 - 12 - 6);
    EXPECT_EQ(country(C::france).mpp, 102 + 6);
    EXPECT_EQ(country(C::germany).mpp, 105);
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "mpp sound",
                              "convoy summary 15000 101>126+10+12 102>102+6 103>128 104>104 0>0 0>0",
                              "screen",
                          }));
}

// A fallen major is not passed over at collection: it earns from whatever it still holds, its minors' land
// included. While a minor of its fights on, the minor's convoy keeps that land apart and the summary shows the
// major's stock; once none does, the convoy no longer counts and the stock is left out of the summary.
TEST_F(Collection, AFallenMajorStillCollectsWhatItHoldsAndIsShownWhileAMinorOfItsFightsOn)
{
    game->convoy(C::canada, C::uk, 50, false);
    country(C::uk).set_surrendered(true);
    ASSERT_TRUE(game->has_active_minor(C::uk));
    handle_mpp_collection(*view.game, view);
    EXPECT_EQ(country(C::uk).mpp, 101 + 25);
    ASSERT_EQ(view.calls.size(), 3u);
    EXPECT_EQ(view.calls[1], "convoy summary 15000 101>126 102>102 103>128 104>104 0>0 0>0");

    country(C::canada).set_surrendered(true);
    ASSERT_FALSE(game->has_active_minor(C::uk));
    view.calls.clear();
    handle_mpp_collection(*view.game, view);
    EXPECT_EQ(country(C::uk).mpp, 126 + 25 + 20);
    ASSERT_EQ(view.calls.size(), 3u);
    EXPECT_EQ(view.calls[1], "convoy summary 15000 0>0 102>102 128>153 104>104 0>0 0>0");
}

TEST_F(Collection, TheComputersCollectionUnderFogOfWarIsNeitherHeardNorShown)
{
    view.ai_turn = true;
    game->options->fog_of_war = true;
    handle_mpp_collection(*view.game, view);
    EXPECT_EQ(country(C::uk).mpp, 101 + 25 + 20); // no convoy: the Canadian village is British income
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Collection, TheCountdownNoticeAppearsOnceTheTurnsLeftReachTheThreshold)
{
    campaign->economy->seasonal = false;
    campaign->economy->turn_length = 7;
    campaign->set_date(Date(1940, 1, 1));
    campaign->end_date = Date(1940, 1, 29); // 4 pairs of turns left
    view.texts = {{"#SAVED_GAME_TEXT_8=", "Allied turn"}, {"#ADVANCED_TEXT_10=", "turns remaining"}};
    campaign->show_countdown = true;
    campaign->countdown_start = 3;
    handle_turns_remaining(*view.game, view);
    EXPECT_TRUE(view.calls.empty());
    campaign->countdown_start = 4;
    handle_turns_remaining(*view.game, view);
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"panels over black", "turn summary 5000 Allied turn / 4 turns remaining"}));
    view.calls.clear();
    campaign->show_countdown = false;
    handle_turns_remaining(*view.game, view);
    EXPECT_TRUE(view.calls.empty());
}

} // namespace mpp_collection_test
} // namespace qvk
