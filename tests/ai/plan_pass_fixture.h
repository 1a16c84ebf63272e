// A 10 x 4 map for the computer's plan passes on the core alone, all land unless drawn otherwise ('L' land,
// 'W' water, 'C' coast): Germany holds the land of columns 0 to 4, the UK the rest, both at war; the Axis is
// to move and a computer player takes part. The clock stands still and the view writes down what the passes
// show; the program folder is a fresh temporary one.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/unwatched_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "model/country.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "temporary_folder.h"

namespace qvk::testing {

// Germany's coast in column 3, the sea in columns 4 and 5, Britain's coast beyond.
inline const std::vector<std::string> channel_map = {"LLLCWWCLLL", "LLLCWWCLLL", "LLLCWWCLLL", "LLLCWWCLLL",
                                                     "LLLLLLLLLL"};

class PlanPassTest : public ::testing::Test {
protected:
    using C = CountryIdConstants;
    using P = PlanIdConstants;
    using U = UnitIdConstants;
    using R = ResourceIdConstants;

    explicit PlanPassTest(const std::vector<std::string>& rows = std::vector<std::string>(4, "LLLLLLLLLL"))
        : campaign(at_war(drawn_campaign(rows))), rules(fixtures::game_of(campaign, folder.game_path())), window(*rules)
    {
        window.texts = {{"#GERMANY=", "Germany"}, {"#UK=", "United Kingdom"}, {"#ITALY=", "Italy"}};
        game().options->ai = true;
    }

    Game& game() { return *rules; }

    std::shared_ptr<Unit> unit(int x, int y, int country_id, int type)
    {
        auto placed = fixtures::unit(*campaign->country_array.item(country_id), type, "Unit");
        placed->control_id = country_id;
        game().add_unit(placed, MapPosition(x, y));
        return placed;
    }
    std::shared_ptr<Resource> town(int x, int y, int resource_id = R::city, const std::string& name = "")
    {
        auto resource = place_resource(*campaign, x, y, resource_id, tile(*campaign, x, y).type_id);
        resource->name = name;
        return resource;
    }
    // A plan in play of the country, kind and goals, wanting `wanted` units.
    std::shared_ptr<PlanEvent> plan(int country_id, int plan_id, std::vector<std::pair<int, int>> goals, int wanted = 0,
                                    std::vector<std::pair<int, int>> friendly = {})
    {
        auto made = std::make_shared<PlanEvent>();
        made->country_id = country_id;
        made->id = plan_id;
        made->initial_size = wanted;
        for (auto [x, y] : goals) made->goal_position_list.extend(fixtures::position(x, y));
        for (auto [x, y] : friendly) made->friendly_position_list.extend(fixtures::position(x, y));
        campaign->plan_event_list.extend(made);
        return made;
    }
    // On the channel map: a German port at (3, 1) where troops board, and the areas numbered afresh.
    void open_channel_port()
    {
        place_resource(*campaign, 3, 1, R::port, TypeIdConstants::land_and_water, 5);
        game().calculate_land_connection_map(false);
        game().calculate_naval_connection_map(false);
    }
    const PlanEvent* plan_at(int x, int y) const { return campaign->plan_map.item(x, y).get(); }

    clock::ScopedTestClock test_clock;
    TemporaryFolder folder; // the program folder, for the planning log
    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> rules;
    UnwatchedPassView window;

private:
    // Germany holds the land of columns 0 to 4, both sides at war without units to come; the Axis moves.
    static std::shared_ptr<Campaign> at_war(std::shared_ptr<Campaign> made)
    {
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < made->tile_map.height(); ++y)
                if (tile(*made, x, y).type_id != TypeIdConstants::water)
                    tile(*made, x, y).country_id = tile(*made, x, y).control_id = C::germany;
        for (int id : {C::germany, C::uk}) {
            made->country_array.item(id)->activation = Country::at_war;
            made->country_array.item(id)->initial_units_list.wipe_out();
        }
        made->set_axis_turn(true);
        return made;
    }
};

} // namespace qvk::testing
