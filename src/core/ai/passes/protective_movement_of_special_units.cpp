// The computer pulls its HQs, anti-air, artillery, rockets and aircraft out of danger: weak ones to the
// nearest safe town, those in contact with the enemy to the safe tile nearest it, those within the enemy's
// reach to a safe town with room beside it.
#include <algorithm>
#include <array>

#include "ai/passes/protective_choices.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/map_edge.h"
#include "model/resource.h"
#include "rules/engine/unit_off_its_tile.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;
using T = TypeIdConstants;

using protective::special_kinds;
using protective::air_kinds;
constexpr UnitKindSet only_hq{U::hq};

// The enemy's fighting land units, in the order they are asked for.
constexpr std::array<int32_t, 7> land_combat_kinds{U::corps,      U::army,       U::commando, U::engineers,
                                                   U::paratroops, U::tank_group, U::partisans};

} // namespace

std::shared_ptr<LandUnit> ProtectiveMovement::special_unit_candidate(const MapPosition& p)
{
    const Campaign& campaign = *game.campaign;
    // A town keeps its unit unless another unit of the side could take its place; the search runs for every
    // town of the scan.
    const Resource* resource = campaign.resource_map.item(p.x, p.y).get();
    if (resource && is_city_resource_kind(resource->id) && !bumpable_special_unit_position(p, true)) return nullptr;
    const std::shared_ptr<LandUnit> unit = land_unit_at(p);
    if (!unit || !game.friendly_unit(*unit) || unit->action_points == 0) return nullptr;
    const PlanEvent* plan = campaign.plan_map.item(p.x, p.y).get();
    if (plan && plan->id == PlanIdConstants::garrison) return nullptr;
    return unit;
}

void ProtectiveMovement::special_unit_move(const MapPosition& from, const MapPosition& destination,
                                           const MapPosition& goal, UnitKindSet path_kinds,
                                           const ProtectiveMoveChoices& how, PassProgress& progress)
{
    Campaign& campaign = *game.campaign;
    kept_replacements.clear(); // the move changes what the searches find
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(from.x, from.y);
    const bool by_path = path_kinds.has(unit->id);
    const bool operational = !game.edge_list_has_map_position(context.unit_movement_list, destination);
    if (by_path || operational) {
        protective_move(from, destination, goal, how, progress);
        return;
    }
    // Straight onto the destination, where a hidden enemy beside it shows itself and may strike, unless the
    // unit flies. The enemy is looked for before the move, which shows what stands around its end.
    draw_pass_thinking_line(game, view, *unit, from, destination, goal, how.step, progress);
    const std::shared_ptr<MapPosition> hidden =
        air_kinds.has(unit->id) ? nullptr : contact_next_to(game, *unit, destination, how.step);
    move_directly(game, context, view, from, destination);
    if (hidden && campaign.unit_map.item(destination.x, destination.y) == unit)
        meet_hidden_enemy(game, context, view, destination, *hidden);
    if (campaign.plan_map.item(from.x, from.y)) game.remove_entry_from_plan(from);
}

void ProtectiveMovement::animate_protective_movement_of_special_units()
{
    Game& rules = game;
    const Campaign& campaign = *rules.campaign;
    ProtectiveMoveChoices how;
    how.step.key = "#PROTECTIVE_MOVEMENT=";
    how.step.mpp_text_after_operational_move = true;
    how.attackers = UnitKindSet();
    how.plan_rule = ProtectivePlanRule::removed;
    // Between its moves the pass changes nothing that the searches for a town's replacement read.
    keeps_replacements = true;
    kept_replacements.clear();

    // Aircraft by the air rules; a ground unit by the land rules, and with `air_fallback` by the air rules
    // where those fail.
    auto prepare_lists = [&](const LandUnit& unit, const MapPosition& p, bool air_fallback) {
        context.unit_movement_list = rules.calculate_unit_movement_range_list(unit, p, PositionList());
        context.unit_operate_list.wipe_out();
        const bool flies = air_kinds.has(unit.id);
        const bool allowed = (!flies && operational_move_allowed(game, unit, p)) ||
                             ((flies || air_fallback) && air_operational_move_allowed(unit));
        if (allowed)
            for (const MapPosition& q : rules.operate_places(p, false))
                context.unit_operate_list.extend(std::make_shared<MapPosition>(q));
    };
    auto search = [&](const MapPosition& p, const MapPosition& goal, NearestTileSearch s) {
        how.step.search = s;
        return pass_destination(game, context, p, goal, how.step);
    };
    auto city_other_than = [&](std::shared_ptr<MapPosition> city, const MapPosition& p) {
        return city && !(*city == p) ? city : nullptr;
    };
    auto within_enemy_reach = [&](const MapPosition& p, bool with_strike_range) {
        return std::any_of(land_combat_kinds.begin(), land_combat_kinds.end(), [&](int32_t kind) {
            return rules.enemy_units_within_range_of_position(1, p, kind, 1.0f, true, with_strike_range);
        });
    };

    // (1) Weak HQs, and weak aircraft that may rebase, go to the nearest safe town.
    draw_pass_opening_line(view);
    PassProgress progress;
    how.step.tag = "(1): ";
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const MapPosition p(x, y);
            const std::shared_ptr<LandUnit> unit = special_unit_candidate(p);
            if (!unit) continue;
            const bool hq = unit->id == U::hq;
            const bool flier = air_kinds.has(unit->id) && campaign.rebasing;
            if (!hq && !flier) continue;
            bool weak = unit->strength <= 7 && tile_threatened(p, 1.5f);
            if (!weak && unit->strength <= 5) {
                const int32_t points = rules.calculate_max_reinforcement_points(p);
                weak = points == 0 || unit->strength + points <= 5;
            }
            if (!weak) continue;
            draw_searching_text(view, progress.dots);
            const auto goal = city_other_than(
                rules.calculate_nearest_non_threatened_city_position(p, true, unit_at_war(*unit), false), p);
            if (!goal) continue;
            prepare_lists(*unit, p, false);
            std::optional<MapPosition> destination = search(p, *goal, {0, 0, 5, true, true, true});
            if (!destination && !hq) destination = search(p, *goal, {0, 0, 5, true, true, false});
            if (!destination || (!hq && air_unit_grounded(game, p))) continue;
            special_unit_move(p, *destination, *goal, only_hq, how, progress);
        }

    // (2) Special units in contact with the enemy go to the safe tile of their range nearest a safe town.
    draw_pass_opening_line(view);
    progress = PassProgress();
    how.step.tag = "(2): ";
    how.step.names_goal = false;
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const MapPosition p(x, y);
            const std::shared_ptr<LandUnit> unit = special_unit_candidate(p);
            if (!unit || !special_kinds.has(unit->id)) continue;
            const bool contact = rules.adjacent_units(1, p, T::land, T::land, true, true) ||
                                 rules.adjacent_units(1, p, T::land, T::water, true, true) ||
                                 within_enemy_reach(p, false);
            if (!contact) continue;
            draw_searching_text(view, progress.dots);
            context.unit_movement_list = rules.calculate_unit_movement_range_list(*unit, p, PositionList());
            std::shared_ptr<MapPosition> city, safe;
            {
                const UnitOffItsTile aside(rules, p);
                city = city_other_than(
                    rules.calculate_nearest_non_threatened_city_position(p, true, unit_at_war(*unit), false), p);
                float best = 1000.0f;
                for (const auto& edge : context.unit_movement_list) {
                    const MapPosition& t = *edge->node2;
                    if (rules.adjacent_units(1, t, T::land, T::water, true, false) || within_enemy_reach(t, true))
                        continue;
                    if (!city) {
                        safe = edge->node2;
                        break;
                    }
                    const float d = rules.calculate_distance_between_positions(*city, t);
                    if (d < best) {
                        best = d;
                        safe = edge->node2;
                    }
                }
            }
            context.unit_operate_list.wipe_out();
            std::optional<MapPosition> destination;
            if (safe) destination = search(p, *safe, {0, 0, 0, true, true, true});
            if (!destination && city) destination = search(p, *city, {0, 0, 0, false, true, true});
            if (!destination || (air_kinds.has(unit->id) && air_unit_grounded(game, p))) continue;
            // Only within the movement range; the line shows the intent even where the unit cannot go.
            if (!rules.edge_list_has_map_position(context.unit_movement_list, *destination)) {
                draw_pass_thinking_line(game, view, *unit, p, *destination, *destination, how.step, progress);
                continue;
            }
            special_unit_move(p, *destination, *destination, special_kinds.without(air_kinds), how, progress);
        }
    how.step.names_goal = true;

    // (3) Special units within reach of the enemy's land forces go to a safe town with room beside it.
    draw_pass_opening_line(view);
    progress = PassProgress();
    how.step.tag = "(3): ";
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const MapPosition p(x, y);
            const std::shared_ptr<LandUnit> unit = special_unit_candidate(p);
            if (!unit || !special_kinds.has(unit->id) || !within_enemy_reach(p, false)) continue;
            draw_searching_text(view, progress.dots);
            const bool at_war = unit_at_war(*unit);
            auto goal = rules.calculate_nearest_non_threatened_city_position(p, true, at_war, true);
            if (!goal) goal = rules.calculate_nearest_non_threatened_city_position(p, false, at_war, true);
            goal = city_other_than(goal, p);
            if (!goal) continue;
            const bool flies = air_kinds.has(unit->id);
            prepare_lists(*unit, p, true);
            std::optional<MapPosition> destination = search(p, *goal, {0, 0, 5, true, true, true});
            if (!destination && flies) destination = search(p, *goal, {0, 0, 5, true, true, false});
            if (!destination) destination = search(p, *goal, {0, 0, 0, false, true, true});
            if (!destination && flies) destination = search(p, *goal, {0, 0, 0, false, true, false});
            if (!destination || (flies && air_unit_grounded(game, p))) continue;
            special_unit_move(p, *destination, *goal, only_hq, how, progress);
        }
}

void animate_protective_movement_of_special_units(Game& game, PassContext& context, PassView& view)
{
    ProtectiveMovement(game, context, view).animate_protective_movement_of_special_units();
}

} // namespace qvk
