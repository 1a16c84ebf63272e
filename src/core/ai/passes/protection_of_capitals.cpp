// The computer brings land units towards each capital of its side that the enemy threatens by land, one
// after another from its ranked defenders, until the capital's defence outweighs the threat.
#include <cmath>
#include <vector>

#include "ai/passes/protective_choices.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

using protective::air_kinds;

} // namespace

void ProtectiveMovement::animate_protection_of_capitals()
{
    Game& rules = game;
    Campaign& campaign = *rules.campaign;
    const Alignment side = campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
    // The countries whose capitals the side defends: its own at war, and those surrendered to it.
    std::vector<int32_t> countries;
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        const Country& country = checked_country(*game.campaign, id);
        if (country.capitals_list.is_empty()) continue;
        const bool own = country.activation == Country::at_war && country.alignment == side;
        const bool occupied = country.surrendered && country.occupier_id != CountryIdConstants::none &&
                              checked_country(*game.campaign, country.occupier_id).alignment == side;
        if (own || occupied) countries.push_back(id);
    }

    draw_pass_opening_line(view);
    PassProgress progress;
    const bool fog = rules.options->fog_of_war;
    ProtectiveMoveChoices how;
    how.step.key = fog ? "#PROTECT=" : "#PROTECT_CAPITALS=";
    how.step.tag = fog ? ": " : "(" + view.pass_text("#LAND=") + "): ";
    how.step.operational = OperationalMoves::land;
    how.step.search = NearestTileSearch{.extra_range = 4, .min_operate_gap = 5};
    how.attackers = UnitKindSet::every_kind().without(support_kinds);
    how.plan_rule = ProtectivePlanRule::shrunk_and_removed;

    for (int32_t id : countries) {
        const Country& country = checked_country(*game.campaign, id);
        const MapPosition capital = *country.capitals_list.first();
        if (!rules.sorted_threatened_city_by_land_list.has(capital)) continue;
        // Only a tile near the capital, and nearer than the unit stands now.
        how.step.accepts = [&](const MapPosition& from, const MapPosition& to) {
            const float there = rules.calculate_distance_between_land_positions(to, capital, true, false);
            return there < rules.calculate_distance_between_land_positions(from, capital, true, false) && there < 4.0f;
        };
        float defence = rules.tactical_land_defence_map.item(capital.x, capital.y);
        for (const MapPosition& p : rules.sorted_defensive_land_unit_list) {
            if (!(defence < rules.tactical_land_threat_map.item(capital.x, capital.y))) break;
            if (!capital_defender(p, capital, country.parent_id, progress.hq_moved)) continue;
            draw_searching_text(view, progress.dots);
            const ProtectiveMoveResult moved = protective_step(p, capital, how, progress);
            if (!moved.moved) continue;
            // The unit's power counts for the capital by its nearness; one standing on the capital
            // defends it whatever the threat.
            if (moved.end) {
                const float d = std::floor(rules.calculate_distance_between_positions(*moved.end, capital) + 0.5f);
                if (d == 0.0f) {
                    view.pass_mpp_shown();
                    break;
                }
                defence += rules.defensive_power_map.item(p.x, p.y) / d;
            }
            view.pass_mpp_shown();
        }
    }
}

bool ProtectiveMovement::capital_defender(const MapPosition& p, const MapPosition& capital, int32_t parent_id,
                                          bool hq_moved) const
{
    Game& rules = game;
    const Campaign& campaign = *rules.campaign;
    const Resource* resource = campaign.resource_map.item(p.x, p.y).get();
    if (resource && resource->id != R::port && resource->id != R::oil && resource->id != R::mine &&
        resource->id != R::fortification)
        return false;
    const std::shared_ptr<LandUnit> unit = land_unit_at(p);
    if (!unit || unit->action_points == 0 || unit->strength <= 5 || unit->control_id != parent_id) return false;
    if ((unit->id == U::hq && hq_moved) || air_kinds.has(unit->id) || busy_unit(*unit)) return false;
    if (rules.land_connection_map.item(p.x, p.y) != rules.land_connection_map.item(capital.x, capital.y)) return false;
    if (!(rules.calculate_distance_between_land_positions(p, capital, false, false) > 5.0f)) return false;
    // Units serving a plan against a capital, or a plan whose goal is no town, stay with it.
    const PlanEvent* plan = campaign.plan_map.item(p.x, p.y).get();
    if (!plan) return true;
    if (plan->goal_position_list.is_empty()) return false;
    const MapPosition& goal = *plan->goal_position_list.first();
    const Resource* goal_resource = campaign.resource_map.item(goal.x, goal.y).get();
    return goal_resource && goal_resource->id != R::capital;
}

void animate_protection_of_capitals(Game& game, PassContext& context, PassView& view)
{
    ProtectiveMovement(game, context, view).animate_protection_of_capitals();
}

} // namespace qvk
