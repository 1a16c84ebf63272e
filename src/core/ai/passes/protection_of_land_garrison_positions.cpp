// The computer fills the empty positions of its Garrison plans: a unit that can walk in this turn, else the
// unit that comes nearest on foot, else one by rail, else a corps bought on the spot.
#include <array>

#include "ai/passes/protective_choices.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/combat_target_struct.h"
#include "model/land_unit.h"
#include "rules/game.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// The kinds that may garrison a position, in the order they are tried.
constexpr std::array<int32_t, 10> garrison_kinds{U::corps,     U::army,     U::commando,  U::engineers, U::paratroops,
                                                 U::anti_tank, U::anti_air, U::artillery, U::rockets,   U::tank_group};

// A unit on one of these towns stays while the enemy could take it.
constexpr std::array<int32_t, 3> held_towns{R::village, R::city, R::capital};

} // namespace

void ProtectiveMovement::animate_protection_of_land_garrison_positions()
{
    Game& rules = game;
    const UnitKindSet attackers = UnitKindSet::every_kind().without(support_kinds);

    // A unit that can walk in this turn: the readiest of the first kind that has one.
    draw_pass_opening_line(view);
    for (const GarrisonEntry& entry : garrison_entries(false)) {
        const MapPosition& g = *entry.position;
        if (land_unit_at(g)) continue;
        if (const auto from = readiest_garrison_unit(g, *entry.plan, false))
            enter_garrison(*from, g, entry.plan, false, "(1G): ", attackers);
    }

    // The unit whose destination comes nearest; a position it went for is done with in this call,
    // whether the unit got there or not.
    draw_pass_opening_line(view);
    std::vector<GarrisonEntry> entries = garrison_entries(false);
    for (size_t i = 0; i < entries.size();) {
        const MapPosition& g = *entries[i].position;
        std::optional<MapPosition> destination;
        const std::shared_ptr<MapPosition> from =
            land_unit_at(g) ? nullptr : nearest_garrison_walker(g, *entries[i].plan, destination);
        if (!from) {
            ++i;
            continue;
        }
        ProtectiveMoveChoices how;
        how.step.key = "#PROTECT=";
        how.step.tag = "(2G): ";
        how.attackers = attackers;
        how.plan_rule = ProtectivePlanRule::shrunk_and_removed;
        PassProgress progress;
        const std::optional<MapPosition> end = protective_move(*from, *destination, g, how, progress);
        if (end && *end == g) rules.add_entry_to_plan(g, *entries[i].plan);
        entries.erase(entries.begin() + std::ptrdiff_t(i));
    }

    // By rail, the readiest; again a position served is done with.
    draw_pass_opening_line(view);
    for (size_t i = 0; i < entries.size();) {
        const MapPosition& g = *entries[i].position;
        const std::shared_ptr<MapPosition> from = rules.friendly_tile(rules.tile_at(g)) && !land_unit_at(g)
                                                      ? readiest_garrison_unit(g, *entries[i].plan, true)
                                                      : nullptr;
        if (!from) {
            ++i;
            continue;
        }
        enter_garrison(*from, g, entries[i].plan, true, "(3G): ", UnitKindSet());
        entries.erase(entries.begin() + std::ptrdiff_t(i));
    }

    // A corps bought on the spot joins the plan even while it waits in the production queue.
    draw_pass_opening_line(view);
    for (const GarrisonEntry& entry : entries) {
        const MapPosition& g = *entry.position;
        if (!rules.friendly_tile(rules.tile_at(g)) || land_unit_at(g) || !rules.campaign->purchases) continue;
        if (purchase_city_defender(g, "#PROTECT=", "(4G): ") != CityDefenderPurchase::none)
            rules.add_entry_to_plan(g, *entry.plan);
    }
}

bool ProtectiveMovement::garrison_candidate(const LandUnit& unit, const MapPosition& q, const PlanEvent& plan) const
{
    return unit.action_points != 0 && unit.strength >= 5 && unit.country_id == plan.country_id && !busy_unit(unit) &&
           plan_spares_unit(q) && !guard_must_stay(q, held_towns);
}

std::shared_ptr<MapPosition> ProtectiveMovement::readiest_garrison_unit(const MapPosition& g, const PlanEvent& plan,
                                                                        bool by_rail)
{
    const bool at_war = tile_owner_at_war(g);
    for (int32_t kind : garrison_kinds) {
        protective::ReadiestUnit readiest(game);
        walk_replacements(
            g, kind, at_war, by_rail,
            [&](const LandUnit& unit, const MapPosition& q) { return garrison_candidate(unit, q, plan); }, readiest);
        if (readiest.chosen) return readiest.chosen;
    }
    return nullptr;
}

std::shared_ptr<MapPosition> ProtectiveMovement::nearest_garrison_walker(const MapPosition& g, const PlanEvent& plan,
                                                                         std::optional<MapPosition>& destination)
{
    Game& rules = game;
    const PositionList nearest_first = rules.sorted_unit_distance_list_from_position(g, false);
    auto distance_to_g = [&](const MapPosition& p) {
        return rules.calculate_distance_between_land_positions(p, g, true, false);
    };
    // The tile nearest g that the unit reaches on foot this turn.
    auto walk_towards_g = [&](const LandUnit& unit, const MapPosition& q) -> std::optional<MapPosition> {
        context.unit_operate_list.wipe_out();
        context.unit_movement_list = rules.calculate_unit_movement_range_list(unit, q, PositionList());
        const std::shared_ptr<MapPosition> d = rules.calculate_position_nearest_desired_destination_position(
            q, g, context.unit_movement_list, context.unit_operate_list, 0, 0, 0, false, false, true);
        if (!d) return std::nullopt;
        return *d;
    };
    std::shared_ptr<MapPosition> chosen;
    std::shared_ptr<LandUnit> chosen_unit;
    float best = 1000.0f;
    for (int32_t kind : garrison_kinds) {
        for (const auto& q : nearest_first) {
            const std::shared_ptr<LandUnit> unit = land_unit_at(*q);
            if (!unit || unit->id != kind || !garrison_candidate(*unit, *q, plan) ||
                rules.land_connection_map.item(q->x, q->y) != rules.land_connection_map.item(g.x, g.y))
                continue;
            const float reach = float(unit->combat_target_info->maximum_action_points());
            if (distance_to_g(*q) > 2.0f * reach) continue;
            const std::optional<MapPosition> d = walk_towards_g(*unit, *q);
            if (!d) continue;
            const float there = distance_to_g(*d);
            if (there < distance_to_g(*q) && there < reach && there < best) {
                best = there;
                chosen = q;
                chosen_unit = unit;
            }
        }
        if (chosen) break;
    }
    // The lists and the destination of the unit chosen, as it moves.
    if (chosen) destination = walk_towards_g(*chosen_unit, *chosen);
    return destination ? chosen : nullptr;
}

void ProtectiveMovement::enter_garrison(const MapPosition& from, const MapPosition& g,
                                        const std::shared_ptr<PlanEvent>& plan, bool by_rail, const std::string& tag,
                                        UnitKindSet attackers)
{
    ProtectiveMoveChoices how;
    how.step.key = "#PROTECT=";
    how.step.tag = tag;
    how.step.mpp_text_after_operational_move = true;
    how.attackers = attackers;
    how.plan_rule = ProtectivePlanRule::shrunk_and_removed;
    PassProgress progress;
    const std::optional<MapPosition> end = move_straight_to(from, g, by_rail, how, progress);
    // The unit joins the garrison only where it got to; one stopped short on the way serves no plan.
    if (end && *end == g) game.add_entry_to_plan(g, *plan);
}

void animate_protection_of_land_garrison_positions(Game& game, PassContext& context, PassView& view)
{
    ProtectiveMovement(game, context, view).animate_protection_of_land_garrison_positions();
}

} // namespace qvk
