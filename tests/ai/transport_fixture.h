// The little seas of the transport and fleet tests: a British coast in play for the Allies, played by the
// computer on the core alone with a view that writes down its working lines, and helpers to put plans,
// routes and ships on the map.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/unwatched_pass_view.h"
#include "events/plan_event.h"
#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "rules/drawn_map.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/research_areas.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {

class TransportFixture {
public:
    // Sets the game on the drawn map with the Allies to move: a voyage costs 20 % of a unit's cost (less
    // infrastructure, none researched), the campaign allows both kinds of transport, and the game's
    // templates make transports.
    void set_map(const std::vector<std::string>& rows)
    {
        campaign = drawn_campaign(rows);
        campaign->axis_turn = false;
        campaign->transports = campaign->amphibious_transports = true;
        campaign->movement_cost_list.wipe_out();
        for (int entry = 1; entry <= 21; ++entry) campaign->movement_cost_list.extend(entry);
        for (int id = 0; id <= CountryIdConstants::highest_id; ++id)
            if (auto& country = campaign->country_array.item(id); country && country->research)
                country->research->level_array.put(0, ResearchConstants::infrastructure);
        rules = fixtures::game_of(campaign);
        window.emplace(*rules);
        window->texts = {{"#THINKING=", "Thinking"},
                         {"#TRANSPORT=", "Transport"},
                         {"#NAVAL=", "Naval"},
                         {"#UNLOAD=", "Unload"},
                         {"#COMBAT=", "Combat"},
                         {"#CORPS=", "Corps"},
                         {"#AMPHIBIOUS_TRANSPORT=", "Amphibious Transport"},
                         {"#DESTROYER=", "Destroyer"},
                         {"#BATTLESHIP=", "Battleship"},
                         {"#PORT=", "Port"},
                         {"#CITY=", "City"}};
        auto pictures = std::make_shared<SpriteDataList>();
        for (int n = 1; n <= 45; ++n)
            pictures->extend(new_unit_of_type(n == 41   ? UnitIdConstants::transport
                                              : n == 42 ? UnitIdConstants::amphibious_transport
                                                        : UnitIdConstants::corps));
        rules->unit_sprite_data_list = pictures;
    }

    Game& game() { return *rules; }
    bool drew(const std::string& line) const
    {
        return std::find(window->lines.begin(), window->lines.end(), line) != window->lines.end();
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    Unit* at(int x, int y) { return campaign->unit_map.item(x, y).get(); }
    std::shared_ptr<PlanEvent> plan_at(int x, int y) { return campaign->plan_map.item(x, y); }

    // A plan of the kind for the UK with the goals given, first to last.
    std::shared_ptr<PlanEvent> plan(int id, std::vector<MapPosition> goals)
    {
        auto plan = std::make_shared<PlanEvent>();
        plan->id = id;
        plan->country_id = CountryIdConstants::uk;
        for (const MapPosition& goal : goals) plan->goal_position_list.extend(std::make_shared<MapPosition>(goal));
        return plan;
    }

    // A unit of the country and type at (x, y) in place of what stood there, put through the rules object so
    // that its index of units stays true.
    std::shared_ptr<Unit> put(int x, int y, int country_id, int type)
    {
        auto unit = fixtures::unit(country(country_id), type, "Unit");
        unit->control_id = country_id;
        if (type >= UnitIdConstants::battleship && type != UnitIdConstants::partisans)
            unit->type_id = TypeIdConstants::water;
        if (game().has_unit({x, y})) game().remove_unit({x, y});
        game().add_unit(unit, {x, y});
        return unit;
    }
    // A British unit of the type at (x, y), serving the plan when one is given.
    std::shared_ptr<Unit> british(int x, int y, int type, std::shared_ptr<PlanEvent> serves = nullptr)
    {
        auto unit = put(x, y, CountryIdConstants::uk, type);
        campaign->plan_map.put(std::move(serves), x, y);
        return unit;
    }

    // The route of the ship at (x, y), first point to last.
    void give_route(int x, int y, std::vector<MapPosition> points)
    {
        auto route = std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>();
        for (const MapPosition& p : points) route->extend(std::make_shared<MapPosition>(p));
        campaign->waypoint_map.put(route, x, y);
    }
    // Where the unit stands, none when it is off the map.
    std::optional<MapPosition> where(const Unit* unit)
    {
        for (int x = 0; x < campaign->unit_map.width(); ++x)
            for (int y = 0; y < campaign->unit_map.height(); ++y)
                if (at(x, y) == unit) return MapPosition(x, y);
        return std::nullopt;
    }

    // The positions of a route, or of a plan's goals, as (x, y) pairs.
    static std::vector<std::pair<int, int>> route_cells(const LinkedList<std::shared_ptr<MapPosition>>* route)
    {
        return route ? cells(*route) : std::vector<std::pair<int, int>>{};
    }
    std::vector<std::pair<int, int>> route_at(int x, int y)
    {
        return route_cells(campaign->waypoint_map.item(x, y).get());
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> rules;
    std::optional<UnwatchedPassView> window; // the view of the passes, once the map is set
};

} // namespace qvk::testing
