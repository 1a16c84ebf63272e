// Strategic bombers, tactical bombers and air fleets strike from where they stand. Every sortie first meets
// the enemy's air defence over the target: anti-air fire, or else an interceptor, which a bomber's escort
// may take on; an attacked submarine may dive away instead of being hit.
#include <string>

#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "events/plan_event.h"
#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/combat/combat_flags.h"
#include "rules/commits/attack_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

// Decides two things in a sortie: whether an air fleet under attack may intercept by itself, and
// whether an escort is looked for. An attacking air fleet gets neither.
bool bomber(int32_t unit_id) { return unit_id == U::strategic_bombers || unit_id == U::tactical_bombers; }

// An air fleet over its own tile that takes on a bomber by itself.
bool intercepts_by_itself(const AirFleet* fleet)
{
    // A target that is no air fleet arrives here as null and gives false. Strength 5 with supply 1
    // is enough; strength 4 or supply 0 is not.
    return fleet && (fleet->mode == AirModeConstants::automatic || fleet->mode == AirModeConstants::intercept) &&
           fleet->supply > 0 && fleet->strength >= 5 && fleet->action_points != 0;
}

} // namespace

// This and the two methods after it differ only in the unit kind. The shared walk picks the units
// and targets and calls strike_from_the_air for a strike.
void animate_bomber_unit_combat(Game& game, PassContext& context, PassView& view)
{
    strike_from_where_they_stand(game, context, view, U::strategic_bombers, &strike_from_the_air);
}

void animate_tactical_bomber_unit_combat(Game& game, PassContext& context, PassView& view)
{
    strike_from_where_they_stand(game, context, view, U::tactical_bombers, &strike_from_the_air);
}

void animate_air_fleet_unit_combat(Game& game, PassContext& context, PassView& view)
{
    strike_from_where_they_stand(game, context, view, U::air_fleet, &strike_from_the_air);
}

void record_submarine_dive(Game& game, PassContext& context, PassView& view, const MapPosition& tile,
                           const MapPosition& target)
{
    auto dive = std::make_shared<ReplayStruct>();
    dive->make(std::make_shared<MapPosition>(tile), std::make_shared<MapPosition>(target), 0, 0,
               ReplayAction::submarine_dive, 0, {}, nullptr, false, false);
    context.replay_list.extend(dive);
    // The dive's record is already in the list when the submarine is moved, and the same list is
    // handed on. The view is redrawn only if the call reports true.
    if (dive_submarine(game, context.replay_list, target, game.options->ai && view.pass_in_computer_turn()))
        view.pass_redraw();
}

// False means that no sortie was flown: nothing has been recorded or played, and the unit can
// still be used later.
bool strike_from_the_air(Game& game, PassContext& context, PassView& view, Unit& unit, const MapPosition& position,
                         const MapPosition& target)
{
    // Strategic bombers skip this test, so they strike a fortress whatever their plan.
    if (unit.id != U::strategic_bombers && spares_fortress(game, context, unit, position, target)) return false;
    // This only records the fights. Their outcomes reach the units in the play that follows, after
    // which the list is emptied for the next sortie.
    const std::vector<std::shared_ptr<Unit>> defenders = fly_sortie(game, context, view, unit, position, target);
    view.pass_play();
    context.replay_list.wipe_out();
    view.pass_working_line("");
    // Whoever fought in the air defence is spent for the turn, the attacker's own escort included.
    // The target itself is among them only if it served as battery or interceptor.
    for (const auto& defender : defenders) {
        defender->action_points = 0;
        defender->strikes = 0;
    }
    return true;
}

// The fights are worked out one after another, each seeing the losses of the one before, so
// strengths are lowered for the time being and put back at the end. A bomber of 10 cut to 7 by an
// interceptor strikes with 7, is set back to 10, and the replay then takes the loss off.
std::vector<std::shared_ptr<Unit>> fly_sortie(Game& game, PassContext& context, PassView& view, Unit& unit,
                                              const MapPosition& position, const MapPosition& target)
{
    draw_combat_line(view, std::to_string(game.combat_mode), unit.id);
    const Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> defender = campaign.unit_map.item(target.x, target.y);
    // A target without a unit, such as a bare resource, is defended by whoever controls the tile.
    const int32_t defending_side = defender ? defender->control_id : game.tile_at(target).control_id;
    const int32_t strength_before = unit.strength;

    // The units that fought the sortie, with the strengths to put back once it is recorded (the records
    // carry the outcomes, and the replay applies them in order).
    std::vector<std::shared_ptr<Unit>> fought;
    std::vector<int32_t> strengths;
    // In the record returned, value_1 is the strength left to the unit at the first position and
    // value_2 that of the unit at the second. Callers must read them in the order in which they
    // passed the positions.
    auto fight = [&](const MapPosition& from, const MapPosition& at, bool interceptor, bool escort, bool anti_air) {
        view.pass_combat(from, at,
                         {.defensive_fire = true,
                          .interceptor_fire = interceptor,
                          .escort_fire = escort,
                          .defensive_anti_air_fire = anti_air});
        return context.replay_list.last();
    };
    auto unit_at = [&](const MapPosition& p) { return campaign.unit_map.item(p.x, p.y); };

    const bool covered = game.enemy_anti_air_within_range_of_position(target, defending_side, true, false);
    // An anti-air unit under attack can answer for itself even when the search finds no cover over
    // its tile, given strength 5 and action points.
    const bool anti_air_target =
        defender && defender->id == U::anti_air && defender->strength >= 5 && defender->action_points != 0;
    // Anti-air cover rules out interceptors: the fighter branch is skipped even if no battery
    // position is found.
    if (covered || anti_air_target) {
        // A battery the search cannot name does not fire.
        const auto battery =
            covered ? game.enemy_anti_air_position_within_range_of_position(target, defending_side, true, false)
                    : std::make_shared<MapPosition>(target);
        if (battery) {
            const std::shared_ptr<Unit> gun = unit_at(*battery);
            // Unit and strength are pushed as a pair each time, because the restoring loop at the
            // end matches them by index.
            fought.push_back(gun);
            strengths.push_back(gun->strength);
            const auto record = fight(*battery, position, false, false, true);
            unit.strength = record->value_2;
            gun->strength = record->value_1;
        }
    } else {
        const bool fighters = game.enemy_air_fleet_within_range_of_position(
            target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true});
        // The attacked fleet rises by itself only against a bomber, and only when the search has
        // found no other fleet to intercept.
        const bool target_intercepts =
            bomber(unit.id) && !fighters && intercepts_by_itself(dynamic_cast<const AirFleet*>(defender.get()));
        const auto base =
            fighters ? game.enemy_air_fleet_position_within_range_of_position(
                           target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true})
            : target_intercepts ? std::make_shared<MapPosition>(target)
                                : nullptr;
        if (base) {
            const std::shared_ptr<Unit> interceptor = unit_at(*base);
            fought.push_back(interceptor);
            strengths.push_back(interceptor->strength);
            const auto escort =
                bomber(unit.id) && game.friendly_air_fleet_within_range_of_position(
                                       target, unit.control_id, {.with_action_points = true, .escort_mode = true})
                    ? game.friendly_air_fleet_position_within_range_of_position(
                          target, unit.control_id, {.with_action_points = true, .escort_mode = true})
                    : nullptr;
            if (escort) {
                // The escort takes the interceptor on, and the bomber flies through unharmed.
                fought.push_back(unit_at(*escort));
                strengths.push_back(unit_at(*escort)->strength);
                // The interceptor is in second place here, so its strength is value_2; in the
                // fight without an escort it comes first and takes value_1. The bomber's strength
                // is not touched.
                interceptor->strength = fight(*escort, *base, false, true, false)->value_2;
            } else {
                const auto record = fight(*base, position, true, false, false);
                unit.strength = record->value_2;
                interceptor->strength = record->value_1;
            }
        }
    }

    // A submarine on a tile with a resource does not dive but is attacked like any other target.
    if (!game.has_resource(target) && defender && defender->id == U::sub &&
        game.submarine_dives_from_attack(unit, *defender)) {
        record_submarine_dive(game, context, view, position, target);
    } else if (unit.strength != 0) {
        // A unit brought down to 0 by the air defence makes no attack, though its losing fight
        // stays in the records.
        view.pass_combat(position, target, {});
    }

    // This must come after the last fight and before the caller plays the records, or the losses
    // would be counted twice.
    unit.strength = strength_before;
    for (size_t k = 0; k < fought.size(); ++k) fought[k]->strength = strengths[k];
    return fought;
}

// A tactical bomber or air fleet of an offensive spares a fortress that is not the offensive's goal while it
// could come nearer to the goal: it is kept for the moves of the later passes.
bool spares_fortress(Game& game, PassContext& context, const Unit& unit, const MapPosition& position,
                     const MapPosition& target)
{
    const Campaign& campaign = *game.campaign;
    const PlanEvent* plan = campaign.plan_map.item(position.x, position.y).get();
    // Only a unit with an offensive and a goal has anything to save itself for; any other strikes.
    if (!plan || plan->id != PlanIdConstants::offensive || plan->goal_position_list.is_empty()) return false;
    const MapPosition goal = *plan->goal_position_list.first();
    const Resource* resource = campaign.resource_map.item(target.x, target.y).get();
    if (target == goal || !resource || resource->id != ResourceIdConstants::fortress) return false;

    // The search reads both context lists, so what an earlier unit left in them is replaced first.
    context.unit_movement_list = game.calculate_unit_movement_range_list(unit, position, PositionList());
    context.unit_operate_list.wipe_out();
    // Operational moves count only if they are allowed and the unit has action points, enough
    // supply and a side that can pay. A cost of 20 with 20 mpp is accepted, with 19 not, and the
    // operate list then stays empty.
    if (campaign.operational_movement_air && unit.action_points != 0 &&
        unit.supply >= campaign.min_air_operational_supply &&
        operational_move_cost(campaign, unit) <= checked_country(campaign, unit.control_id).mpp)
        context.unit_operate_list = position_list(game.operate_places(position, false));
    const auto nearest = game.calculate_position_nearest_desired_destination_position(
        position, goal, context.unit_movement_list, context.unit_operate_list, 0, 0, 5, false, false, true);
    // The gain must be strict: if the goal is 6 away and a tile at 4 is open, the fortress is
    // spared; if the best tile is also at 6, or none is found, the strike goes ahead.
    return nearest && game.calculate_distance_between_land_positions(*nearest, goal, true, false) <
                          game.calculate_distance_between_land_positions(position, goal, true, false);
}

} // namespace qvk
