// The computer looks after its weak fighting land units: a weak unit that is threatened, or cannot be brought
// back to strength where it stands, is restrengthened on the spot or sent towards the nearest town of its side.
#include <initializer_list>

#include "ai/passes/protective_choices.h"
#include "ai/passes/restrengthening.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/engineers.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/resource.h"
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

// Two empty pointers count as the same place, so next_town_is also answers true when there is no
// goal and the lookup for one of its kinds finds no town; such a unit is restrengthened where it
// stands if it can be.
bool same_place(const std::shared_ptr<MapPosition>& a, const std::shared_ptr<MapPosition>& b)
{
    return (!a && !b) || (a && b && *a == *b);
}

} // namespace

// Walks the map column by column and settles each weak unit before looking at the next, so later
// tiles are judged on the map as earlier moves left it. A unit that lands further along the walk
// is met again there, and passed over if it has no action points left.
void ProtectiveMovement::animate_protective_movement_of_land_units()
{
    Game& rules = game;
    Campaign& campaign = *rules.campaign;
    draw_pass_opening_line(view);
    PassProgress progress;
    ProtectiveMoveChoices how;
    how.step.key = "#PROTECTIVE_MOVEMENT=";
    how.step.tag = "(4): ";
    how.step.operational = OperationalMoves::land;
    how.step.search =
        NearestTileSearch{.min_operate_gap = 5, .avoid_enemy_threats = true, .ignore_current_distance = true};
    // Applies to units that go through protective_step; a unit restrengthened on the spot never
    // uses these choices.
    how.plan_rule = ProtectivePlanRule::removed;
    auto next_to_enemy = [&](const MapPosition& p) {
        return rules.adjacent_units(1, p, T::land, T::land, true, true) ||
               rules.adjacent_units(1, p, T::land, T::water, true, true);
    };
    // The tile is the town next to the unit of the first kind found there.
    auto next_town_is = [&](const MapPosition& p, const std::shared_ptr<MapPosition>& goal,
                            std::initializer_list<int32_t> kinds) {
        for (int32_t kind : kinds)
            if (same_place(goal, rules.adjacent_resource_type_position(p, T::land, kind, 0, false))) return true;
        return false;
    };

    for (int32_t x = 0; x < rules.map_width; ++x)
        for (int32_t y = 0; y < rules.map_height; ++y) {
            const MapPosition p(x, y);
            const Resource* resource = campaign.resource_map.item(x, y).get();
            // Relies on the numeric order of the resource ids: a unit on a resource numbered above
            // mine is left alone here.
            if (resource && resource->id > R::mine) continue;
            const std::shared_ptr<LandUnit> unit = land_unit_at(p);
            if (!unit || !rules.friendly_unit(*unit) || unit->action_points == 0 || special_kinds.has(unit->id))
                continue;
            const PlanEvent* plan = campaign.plan_map.item(x, y).get();
            const int32_t strength = unit->strength;
            const int32_t points = rules.calculate_max_reinforcement_points(p);
            // Strength 3 or less is weak under any plan, 4 or 5 unless the unit serves a Garrison
            // plan. What remains up to 7 depends on the dice: with strength 6 and 9 points, a roll
            // of 3 makes it weak (6 <= 6), a roll of 4 does not (6 <= 5 fails).
            bool weak =
                strength <= 3 || ((strength == 4 || strength == 5) && (!plan || plan->id != PlanIdConstants::garrison));
            // Only here is the dice thrown.
            if (!weak && strength <= 7) weak = strength <= points - rules.random_integer(3, 5);
            if (!weak) continue;
            auto contact = [&] {
                return plan && strength <= 5 && plan->id == PlanIdConstants::offensive && next_to_enemy(p);
            };
            // A weak unit is left in peace only when all four tests agree. Strength 3 with 3
            // points gives 6 and may stay; with 2 points it gives 5 and is dealt with even where
            // nothing threatens it.
            if (!tile_threatened(p, 2.0f) && points != 0 && strength + points > 5 && !contact()) continue;

            draw_searching_text(view, progress.dots);
            // Work in hand is given up, whatever the unit then does.
            if (auto* engineers = dynamic_cast<Engineers*>(unit.get());
                engineers && unit->id == U::engineers && engineers->fortification_start_date) {
                engineers->fortification_start_date = nullptr;
                // Set before the goal is sought and the step runs, so both work on a unit with one
                // action point.
                unit->set_action_points(1);
                unit->set_strikes(1);
            }
            if (auto* paratroops = dynamic_cast<Paratroops*>(unit.get());
                paratroops && unit->id == U::paratroops && paratroops->prepared) {
                paratroops->prepared = false;
                unit->set_action_points(1);
                unit->set_strikes(1);
            }

            const bool can_reinforce = campaign.reinforcement && points != 0;
            const bool at_war = unit_at_war(*unit);
            std::shared_ptr<MapPosition> goal;
            bool reinforce_here = false;
            const bool contact_town = contact() && (rules.adjacent_resource_type(p, T::land, R::village, 0, false) ||
                                                    rules.adjacent_resource_type(p, T::land, R::city, 0, false) ||
                                                    rules.adjacent_resource_type(p, T::land, R::fortress, 0, false));
            if (contact_town) {
                goal = rules.calculate_nearest_non_threatened_city_position(p, true, at_war, false);
                // A fortress beside the unit opens this branch but is not among the kinds
                // compared, so it does not by itself keep the unit here.
                reinforce_here = can_reinforce && next_town_is(p, goal, {R::village, R::city});
            } else if (plan && strength <= 5 && can_reinforce &&
                       ((plan->id == PlanIdConstants::offensive && !next_to_enemy(p)) ||
                        plan->id == PlanIdConstants::defensive)) {
                // The goal stays empty, which does no harm because restrengthening ends this
                // unit's turn in the loop before the goal is read.
                reinforce_here = true;
            } else {
                // Takes the units left over: those without a plan, stronger than 5, unable to
                // reinforce, or on an Offensive plan touching the enemy with no village, city or
                // fortress beside them.
                goal = rules.calculate_nearest_city_position(p, true, false, at_war);
                reinforce_here = can_reinforce && next_town_is(p, goal, {R::village, R::city, R::capital});
            }
            if (reinforce_here) {
                qvk::animate_restrengthening_of_unit(game, context, view, p);
                continue;
            }
            // The unit stays put, yet engineers or paratroops have already lost their work in
            // hand.
            if (!goal) continue;
            protective_step(p, *goal, how, progress);
            view.pass_mpp_shown();
        }
}

void animate_protective_movement_of_land_units(Game& game, PassContext& context, PassView& view)
{
    // The object lives for this one call, so the lists and flags it holds itself start fresh in
    // every pass.
    ProtectiveMovement(game, context, view).animate_protective_movement_of_land_units();
}

} // namespace qvk
