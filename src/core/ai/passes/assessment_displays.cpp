// The two debug displays of the computer player's thinking: every plan with its counts and the threatened
// towns and ports, and the plan and the assessment's values at the selected unit's tile.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/passes/assessment_displays.h"
#include "ai/passes/pass_view.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "rules/game.h"
#include "support/constant_texts.h"
#include "support/plan_ids.h"

namespace qvk {
namespace {

using P = PlanIdConstants;

// A real as "%g" writes it: six significant digits, no trailing zeros.
std::string real_text(float value)
{
    // "%g" writes at most a sign, six digits, a point and an exponent, as in -1.23457e-05, so 32
    // characters hold any value with its closing zero.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Needs the build-up ids to run without a gap from build_up_offensive to build_up_fleet. The
// answer decides which length the plan's line shows as L.
bool build_up_plan(int32_t id) { return id >= P::build_up_offensive && id <= P::build_up_fleet; }

// The balance the plan is judged by: defence over threat for the offensives, threat over defence for a
// defence, the numerator alone when the divisor is 0.
float current_ratio(const PlanEvent& plan)
{
    // With a defence of 6 and a threat of 3 an offensive shows 2, and with a threat of 0 it shows
    // 6. The test for 0 comes before the division, so the display gets a finite figure where no
    // enemy threatens.
    if (plan.id == P::offensive || plan.id == P::build_up_offensive)
        return plan.tactical_threat == 0 ? plan.tactical_defence : plan.tactical_defence / plan.tactical_threat;
    if (plan.id == P::defensive)
        return plan.tactical_defence == 0 ? plan.tactical_threat : plan.tactical_threat / plan.tactical_defence;
    // A plan of any other kind has no balance worked out here, so its R=0 means "not judged" and
    // not a poor ratio.
    return 0;
}

std::string cell_text(const MapPosition& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

} // namespace

std::string plan_goal_label(const Game& game, const PassView& view, const MapPosition& goal)
{
    const Campaign& c = *game.campaign;
    // A resource with an empty name counts as no resource, so the label falls through to the owner
    // of the tile.
    if (const Resource* resource = c.resource_map.item(goal.x, goal.y).get(); resource && !resource->name.empty())
        return resource->name;
    return view.pass_text(country_text_key(c.tile_map.item(goal.x, goal.y)->country_id));
}

std::string artificial_intelligence_info(const Game& game, const PassView& view)
{
    const Campaign& c = *game.campaign;
    const auto& names = AiPlanningCalculations::plan_type_names();

    // A country enters the list once, at its first plan. With plans of countries 3, 1, 3 the list
    // is 3, 1, and a country without plans gets no heading.
    std::vector<int32_t> countries; // in the order of their first plan
    for (const auto& plan : c.plan_event_list)
        if (std::find(countries.begin(), countries.end(), plan->country_id) == countries.end())
            countries.push_back(plan->country_id);

    std::string text;
    for (int32_t country_id : countries) {
        text += " -- " + view.pass_text(country_text_key(country_id)) + " --\n";
        // The whole plan list is walked again for each country, which gathers a country's plans
        // under one heading while keeping their order in the list.
        for (const auto& plan : c.plan_event_list) {
            if (plan->country_id != country_id) continue;
            // Only the first goal stands for the plan; further goals do not appear in its line.
            const MapPosition& goal = *plan->goal_position_list.first();
            // A build-up is measured by its build_length, any other plan by its length, so L and
            // TP can be read together. R is worked out now from the plan's present threat and
            // defence, while SR and CR are the ratios stored in it.
            text += plan_goal_label(game, view, goal) + " (" + cell_text(goal) + ") [" + names.item(plan->id) + "]" +
                    "  S=" + std::to_string(plan->size) + "  SR=" + real_text(plan->start_ratio) +
                    "  CR=" + real_text(plan->cancel_ratio) + "  R=" + real_text(current_ratio(*plan)) +
                    "  L=" + std::to_string(build_up_plan(plan->id) ? plan->build_length : plan->length) +
                    "  TP=" + std::to_string(plan->turns_passed) + "\n";
        }
    }

    // The table points at the game's own lists, so nothing is copied and the towns appear in the
    // order in which those lists are sorted. The order of the rows is the order of the text.
    const std::pair<const char*, const PositionValueList*> sections[] = {
        {"\n -- Threatened Cities (By Land)-- \n", &game.sorted_threatened_city_by_land_list},
        {" -- Threatened Cities (By Air) -- \n", &game.sorted_threatened_city_by_air_list},
        {" -- Threatened Cities (By Naval) -- \n", &game.sorted_threatened_city_by_naval_list},
        {" -- Threatened Ports (By Land) -- \n", &game.sorted_threatened_port_by_land_list},
        {" -- Threatened Ports (By Air) -- \n", &game.sorted_threatened_port_by_air_list},
        {" -- Threatened Ports (By Naval)-- \n", &game.sorted_threatened_port_by_naval_list},
    };
    // A title is written even when its list is empty, so a heading with nothing below it means
    // that no place is threatened in that way.
    for (const auto& [title, list] : sections) {
        text += title;
        for (const MapPosition& p : *list) {
            // The assessment lists towns and ports only; a tile that lost its resource shows no name.
            const Resource* resource = c.resource_map.item(p.x, p.y).get();
            text += (resource ? resource->name : std::string()) + " (" + cell_text(p) + ")\n";
        }
    }
    return text;
}

std::string unit_plan_info(const Game& game, const PassView& view, const MapPosition& p)
{
    const Campaign& c = *game.campaign;

    std::string text = "Plan -> ";
    // The plan is looked up by tile, and the unit itself is never read. A tile without a plan
    // entry shows (None), and the values below are still written.
    if (const PlanEvent* plan = c.plan_map.item(p.x, p.y).get()) {
        const MapPosition& goal = *plan->goal_position_list.first();
        text += plan_goal_label(game, view, goal) + ": " + cell_text(goal) + " (" +
                AiPlanningCalculations::plan_type_names().item(plan->id) + ")";
    } else {
        text += "(None)";
    }
    // Reads one assessment map at the tile; the map is taken by reference, so no whole map is
    // copied for a single number.
    auto value = [&](const Map<float>& map) { return real_text(map.item(p.x, p.y)); };
    text += "\n\n-- Offensive Power Info -- \n" + value(game.offensive_power_map) + "\n";
    text += "-- Defensive Power Info -- \n" + value(game.defensive_power_map) + "\n\n";
    text += "-- Tactical Land Threat -- \n" + value(game.tactical_land_threat_map) + "\n";
    text += "-- Tactical Air Threat -- \n" + value(game.tactical_air_threat_map) + "\n";
    text += "-- Tactical Naval Threat -- \n" + value(game.tactical_naval_threat_map) + "\n\n";
    text += "-- Tactical Land Defence -- \n" + value(game.tactical_land_defence_map) + "\n";
    text += "-- Tactical Air Defence -- \n" + value(game.tactical_air_defence_map) + "\n";
    // The last value has no line break after it, so the text ends on the number.
    text += "-- Tactical Naval Defence -- \n" + value(game.tactical_naval_defence_map);
    return text;
}

} // namespace qvk
