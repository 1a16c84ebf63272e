// A drawn map of British land for the computer's protective passes: the Allies are to move and the computer
// plays them on the core alone; helpers put units, towns and plans on the map, and the view of the passes
// records their working lines.
// Tests keep to the playable area: columns 1 to W-2, rows 1 to H-2.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/unwatched_pass_view.h"
#include "events/plan_event.h"
#include "fixtures/recording_pass_view.h"
#include "fixtures/rules_game.h"
#include "rules/drawn_map.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {

// The few texts the protective passes show.
inline std::map<std::string, std::string, std::less<>> protective_texts()
{
    return {{"#THINKING=", "Thinking"},
            {"#PROTECT=", "Protect"},
            {"#PROTECT_CITIES=", "Cities"},
            {"#PROTECT_CAPITALS=", "Capitals"},
            {"#LAND=", "Land"},
            {"#CORPS=", "Corps"},
            {"#ARMY=", "Army"},
            {"#CITY=", "City"},
            {"#CAPITAL=", "Capital"},
            {"#VILLAGE=", "Village"},
            {"#PURCHASING=", "Purchasing"},
            {"#REORGANIZATION=", "Reorganization"},
            {"#PROTECTIVE_MOVEMENT=", "Protective"},
            {"#PROTECT_WEAK_FRONTS=", "Fronts"},
            {"#UNLOAD=", "Unload"},
            {"#COMBAT=", "Combat"},
            {"#SURPRISE_ENEMY_CONTACT=", "Surprise"}};
}

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using P = PlanIdConstants;

class ProtectiveMap {
public:
    explicit ProtectiveMap(int width = 12, int height = 10) : campaign(uniform_campaign(width, height))
    {
        campaign->axis_turn = false;
        // The price of an operational move is the 19th entry of the movement costs, in percent.
        while (campaign->movement_cost_list.count() < 19) campaign->movement_cost_list.extend(0);
        campaign->movement_cost_list.put_i_th(50, 19);
        // No research yet: reaches and prices are those of the unit types.
        for (int id = 1; id <= C::highest_id; ++id) {
            country(id).capitals_list.wipe_out();
            Array<int>& levels = country(id).research->level_array;
            for (int area = levels.lower(); area <= levels.upper(); ++area) levels.put(0, area);
        }
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
    std::optional<UnwatchedPassView> window; // the view of the passes, once started

    // The rules object over the map as it now stands, the computer playing the Allies on the core alone.
    UnwatchedPassView& start()
    {
        game = fixtures::game_of(campaign);
        game->options->ai = true;
        game->options->axis_ai = campaign->axis_turn;
        window.emplace(*game);
        window->playing_replay = true;
        window->texts = protective_texts();
        return *window;
    }

    Game& rules() { return *game; }
    Country& country(int id) { return *campaign->country_array.item(id); }
    std::shared_ptr<Unit> at(int x, int y) { return campaign->unit_map.item(x, y); }
    // The row the unit stands on, -1 when it is gone.
    int row_of(const std::shared_ptr<Unit>& unit)
    {
        for (int x = 0; x < rules().map_width; ++x)
            for (int y = 0; y < rules().map_height; ++y)
                if (at(x, y) == unit) return y;
        return -1;
    }
    bool said(const std::string& line) const
    {
        return std::find(window->lines.begin(), window->lines.end(), line) != window->lines.end();
    }
    void control(int x, int y, int country_id)
    {
        tile(*campaign, x, y).country_id = country_id;
        tile(*campaign, x, y).control_id = country_id;
    }

    // A unit that moves `action_points` tiles of open land a turn, and whose country's search for such units
    // looks as far.
    std::shared_ptr<Unit> unit(int x, int y, int type, int country_id = C::uk, int action_points = 3)
    {
        auto placed = place_unit(*campaign, x, y, country_id, type);
        placed->action_points = action_points;
        placed->combat_target_info->ap = action_points;
        country(country_id).combat_target_info.item(type)->ap = action_points;
        return placed;
    }
    std::shared_ptr<Resource> town(int x, int y, int kind = R::city, int strength = 10)
    {
        return place_resource(*campaign, x, y, kind, TypeIdConstants::land, strength);
    }
    std::shared_ptr<PlanEvent> plan(int kind, int country_id, std::vector<std::pair<int, int>> goals = {})
    {
        auto made = std::make_shared<PlanEvent>();
        made->id = kind;
        made->country_id = country_id;
        for (auto [x, y] : goals) made->goal_position_list.extend(std::make_shared<MapPosition>(x, y));
        campaign->plan_event_list.extend(made);
        return made;
    }
    // The tile serves the plan.
    void serve(int x, int y, const std::shared_ptr<PlanEvent>& served) { campaign->plan_map.put(served, x, y); }
    // Corps pictures for the eight sprite sets, each named after its set.
    void give_corps_pictures()
    {
        auto pictures = std::make_shared<SpriteDataList>();
        for (int set = 1; set <= 8; ++set)
            for (int kind = 0; kind < 45; ++kind) {
                auto picture = place_unit(*campaign, 0, 0, C::uk, U::corps);
                campaign->unit_map.put(nullptr, 0, 0);
                picture->name.clear();
                picture->battle_honours.extend("set " + std::to_string(set));
                picture->country_id = picture->control_id = set <= 6 ? set : C::uk;
                pictures->extend(picture);
            }
        game->unit_sprite_data_list = pictures;
    }
    // Operational moves by land allowed, without railways or railheads.
    void allow_rail_moves()
    {
        campaign->operational_movement_land = true;
        campaign->min_land_operational_supply = 5;
    }
};

// The map's rules object for the core's passes, with the computer playing the Allies; the view has the
// protective texts and writes the records it plays into the pass lists.
struct ProtectiveCoreMap : ProtectiveMap, fixtures::PassLists {
    fixtures::RecordingPassView view;

    // The rules object over the map as it now stands.
    void start_on_the_core()
    {
        game = fixtures::game_of(campaign);
        game->options->ai = true;
        game->options->axis_ai = campaign->axis_turn;
        view.texts = protective_texts();
        view.records = &records;
    }
};

} // namespace qvk::testing
