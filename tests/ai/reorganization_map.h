// One case of the reorganisation and fortification tests: a drawn map of British land (open land by default),
// the Allies to move and the computer playing them on the core alone, with helpers to put the side's units on
// the lists the passes walk, to make plans and to find where a unit ended.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/unwatched_pass_view.h"
#include "events/plan_event.h"
#include "fixtures/rules_game.h"
#include "model/country.h"
#include "rules/drawn_map.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"

namespace qvk::testing {

// The map, the rules object, the view of the passes and the helpers of one case.
class Reorganization {
public:
    explicit Reorganization(std::shared_ptr<Campaign> map = uniform_campaign(16, 10))
        : campaign(allied_turn(std::move(map))), rules(fixtures::game_of(campaign)), window(*rules)
    {
        rules->options->ai = true;
        rules->options->axis_ai = false;
        window.playing_replay = true;
        window.texts = {{"#THINKING=", "Thinking"}, {"#REORGANIZATION=", "Reorganization"}, {"#CORPS=", "Corps"}};
        rules->calculate_land_connection_map(false);
    }

    // A unit of the side, on the list the passes walk.
    std::shared_ptr<Unit> ours(int x, int y, int type, const std::string& name = "Ours")
    {
        auto unit = place_unit(*campaign, x, y, CountryIdConstants::uk, type);
        unit->name = name;
        auto& list = unit->type_id == TypeIdConstants::water ? window.game.sorted_offensive_naval_unit_list
                                                             : window.game.sorted_offensive_land_unit_list;
        list.extend(MapPosition(x, y));
        return unit;
    }
    std::shared_ptr<PlanEvent> plan(int kind, std::vector<MapPosition> goals, int country_id = CountryIdConstants::uk)
    {
        auto made = std::make_shared<PlanEvent>();
        made->id = kind;
        made->country_id = country_id;
        for (const MapPosition& g : goals) made->goal_position_list.extend(std::make_shared<MapPosition>(g));
        campaign->plan_event_list.extend(made);
        return made;
    }
    void assign(const std::shared_ptr<PlanEvent>& p, int x, int y) { campaign->plan_map.put(p, x, y); }
    MapPosition where(const std::shared_ptr<Unit>& unit) const
    {
        for (int x = 0; x < campaign->unit_map.width(); ++x)
            for (int y = 0; y < campaign->unit_map.height(); ++y)
                if (campaign->unit_map.item(x, y) == unit) return {x, y};
        return {-1, -1};
    }
    float distance(const MapPosition& a, const MapPosition& b)
    {
        return window.game.calculate_distance_between_positions(a, b);
    }
    // The thinking lines of moves (the opening "Thinking..." left out).
    std::vector<std::string> move_lines() const
    {
        std::vector<std::string> out;
        for (const std::string& line : window.lines)
            if (line.rfind("Thinking", 0) != 0) out.push_back(line);
        return out;
    }
    Country& uk() { return *campaign->country_array.item(CountryIdConstants::uk); }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> rules;
    UnwatchedPassView window;

private:
    // The Allies move, every move and combat value given.
    static std::shared_ptr<Campaign> allied_turn(std::shared_ptr<Campaign> made)
    {
        made->axis_turn = false;
        while (made->movement_cost_list.count() < 21) made->movement_cost_list.extend(50);
        while (made->combat_list.count() < 40) made->combat_list.extend(1.0f);
        return made;
    }
};

} // namespace qvk::testing
