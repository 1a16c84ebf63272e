// The campaign's plan templates fired into plans of the computer: a template of the side to move whose
// conditions hold is announced, copied into the plans in play and given its first units.
#include "ai/calculations/plan_unit_rules.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/plan_assignment_passes.h"
#include "events/event_conditions.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/engineers.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"

namespace qvk::plan_assignment {
namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;
using namespace plan_rules;

// The plain and the minor form count alike, so the goal tests below hold for both.
bool transport_build_up(int32_t id) { return id == P::build_up_transport || id == P::build_up_transport_minor; }
bool amphibious_build_up(int32_t id) { return id == P::build_up_amphibious || id == P::build_up_amphibious_minor; }

// The plan's own tests beyond the script conditions: what its goal and its country must be like.
bool goal_and_country_allow(Game& game, const PlanEvent& plan)
{
    const Campaign& c = *game.campaign;
    // A template needs at least one goal position: the first one is the tile tested here and later
    // the goal its first units are chosen for.
    const MapPosition& goal = *plan.goal_position_list.first();
    const Tile& goal_tile = *c.tile_map.item(goal.x, goal.y);
    // Null when the goal tile carries no resource, so the tests below look at the pointer before
    // they dereference it.
    const Resource* goal_resource = c.resource_map.item(goal.x, goal.y).get();
    const Country& country = *c.country_array.item(plan.country_id);
    const int32_t id = plan.id;
    if (game.plan_position_cancel_failure(plan)) return false;
    // An offensive build-up needs a resource that is not friendly at its goal, while the transport
    // build-up below takes one that is not the enemy's.
    if (id == P::build_up_offensive && (!goal_resource || game.friendly_resource(*goal_resource, goal))) return false;
    if (transport_build_up(id) && (!goal_resource || game.enemy_resource(*goal_resource, goal))) return false;
    if (game.plan_size_failure(plan)) return false;
    // Fortifying is the reverse case: friendly ground with no resource on it.
    if (id == P::fortify && !(game.friendly_tile(goal_tile) && !game.has_resource(goal))) return false;
    // Only the plan's own country has to be at war here. The owner of the goal may still be at
    // peace, since handle_plan_declarations_of_war can have war declared on it once the build-up
    // has matured.
    if ((id == P::build_up_offensive || amphibious_build_up(id)) && country.activation != Country::at_war) return false;
    if (transport_build_up(id)) {
        const Country& owner = *c.country_array.item(goal_tile.country_id);
        const bool both_at_war = country.activation == Country::at_war && owner.activation == Country::at_war;
        // Unless both countries are at war, only a major country shipping to a tile of its own may
        // go on. A major at peace passes for its own tile, a minor at peace fails even for its
        // own, and a major at war fails when the tile belongs to another country still at peace.
        if (!both_at_war && !(is_major_country_id(plan.country_id) && goal_tile.country_id == plan.country_id))
            return false;
    }
    return true;
}

// Picks the first units of one new plan. The kind of plan decides which units qualify and where
// the search starts, and wanted caps the number for every kind but the garrison.
class FirstUnits {
public:
    FirstUnits(Game& game, PlanEvent& plan, int32_t wanted)
        : game_(game), c_(*game.campaign), plan_(plan), wanted_(wanted), goal_(*plan.goal_position_list.first()),
          last_goal_(*plan.goal_position_list.last())
    {}

    void assign(const PositionList& unit_positions)
    {
        switch (plan_.id) {
        // A garrison returns at once, so it keeps the initial_size copied from its template.
        case P::garrison: garrison(unit_positions); return;
        case P::fortify: fortify(); break;
        case P::build_up_offensive: build_up_offensive(); break;
        case P::build_up_amphibious:
        case P::build_up_amphibious_minor: sea_borne(U::amphibious_transport, last_goal_); break;
        case P::build_up_transport:
        case P::build_up_transport_minor: sea_borne(U::transport, goal_); break;
        case P::build_up_fleet: fleet(); break;
        default: return; // operations start without units
        }
        // The wanted number is stored even when fewer units were found, because refill_plans
        // measures the plan against it later in the same assignment. With 5 wanted and 3 found,
        // the refill looks for 2 more and gives the build-up plan up if it stays short.
        plan_.initial_size = wanted_;
        // Undoes the recalculation made in build_up_offensive under the same test, so that later
        // plans do not work with the map made for a neutral goal.
        if (plan_.id == P::build_up_offensive && neutral_goal(game_, goal_)) game_.calculate_land_connection_map(false);
    }

private:
    // Asked again for each candidate, since every unit that joins can raise size. A full plan
    // turns down the rest of the list.
    bool room() const { return plan_.size < wanted_; }
    const PlanEvent* served(const MapPosition& p) const { return c_.plan_map.item(p.x, p.y).get(); }
    const LandUnit* own_land_unit(const MapPosition& p) const
    {
        // Null stands for no land unit as well as for one of another country, so callers need a
        // single test for both.
        const LandUnit* unit = land_unit_at(game_, p);
        return unit && unit->country_id == plan_.country_id ? unit : nullptr;
    }
    PositionList candidates(const MapPosition& from)
    {
        // The list is sorted by distance from the given position, so the nearest units that
        // qualify fill the plan first.
        return game_.sorted_unit_distance_list_from_position(from, false);
    }
    // Used for land units, which may still be serving another plan; ships join through add_vessel
    // only when they serve none.
    void take(const MapPosition& p) { take_unit_into_plan(game_, p, plan_); }
    // A ship joins with the plan's goals to steer by.
    void add_vessel(const MapPosition& p)
    {
        game_.add_entry_to_plan(p, plan_);
        // Each ship gets its own copy of the goals, stored under the tile it stands on.
        c_.waypoint_map.put(deep_copy(plan_.goal_position_list), p.x, p.y);
    }

    void garrison(const PositionList& unit_positions)
    {
        // Units already standing on a goal are taken, with no limit from room() and no demand that
        // they belong to the plan's own country.
        for (const auto& goal : plan_.goal_position_list)
            for (const auto& p : unit_positions) {
                if (!(*p == *goal)) continue;
                const LandUnit* unit = land_unit_at(game_, *p);
                if (!unit || !game_.friendly_unit(*unit)) continue;
                const PlanEvent* current = served(*p);
                // Only fleet and field plans give up a unit to a garrison. A unit in any other
                // plan stays there, and so does one that already serves a garrison.
                if (current && current->id != P::build_up_fleet && current->id != P::offensive &&
                    current->id != P::defensive && current->id != P::fleet)
                    continue;
                take(*p);
            }
    }

    void fortify()
    {
        for (const auto& p : candidates(*plan_.friendly_position_list.first())) {
            // The cast gives null for a missing unit as well as for one of another class, so one
            // test covers both. Engineers with a fortification start date are already at work and
            // are left alone.
            const auto* engineers = dynamic_cast<const Engineers*>(own_land_unit(*p));
            if (!engineers || engineers->id != U::engineers || engineers->fortification_start_date) continue;
            // Engineers may be drawn from any plan except another fortify plan; the plan's steal
            // value is not asked.
            if ((served(*p) && served(*p)->id == P::fortify) || !room()) continue;
            if (!game_.same_land_area(*p, goal_) || !town_safe(game_, *p, true)) continue;
            take(*p);
        }
    }

    void build_up_offensive()
    {
        // For a neutral goal the land connections must be recalculated before the same_land_area
        // tests below; assign switches them back after the loop.
        if (neutral_goal(game_, goal_)) game_.calculate_land_connection_map(true);
        for (const auto& p : candidates(*plan_.friendly_position_list.first())) {
            if (!combat_land_unit(own_land_unit(*p)) || !steal_allows(served(*p), plan_.steal) || !room()) continue;
            if (!game_.same_land_area(*p, goal_) || !town_safe(game_, *p, true)) continue;
            take(*p);
        }
    }

    // The free ships in the destination's sea first, then the troops a ship can carry there.
    void sea_borne(int32_t ship_id, const MapPosition& destination)
    {
        // Ships must be of the plan's country, of the exact type and without a plan, so none is
        // drawn away from another plan.
        for (const auto& p : candidates(destination)) {
            const Unit* ship = c_.unit_map.item(p->x, p->y).get();
            if (!ship || ship->country_id != plan_.country_id || ship->id != ship_id || !room()) continue;
            if (!game_.same_sea_area(*p, destination) || served(*p)) continue;
            add_vessel(*p);
        }
        const MapPosition gathering = *plan_.friendly_position_list.first();
        // Troops share one limit with the ships: if 6 are wanted and size stands at 2 after the
        // ships, 4 places are left.
        for (const auto& p : candidates(gathering)) {
            if (!combat_land_unit(own_land_unit(*p)) || !steal_allows(served(*p), plan_.steal)) continue;
            if (!game_.same_land_area(*p, gathering)) continue;
            // A null result means that no transport position was found for this unit, so it could
            // not be shipped to the destination.
            if (!game_.calculate_nearest_transport_position(*p, destination, true, true)) continue;
            if (!room() || !town_safe(game_, *p, true)) continue;
            take(*p);
        }
    }

    void fleet()
    {
        const MapPosition gathering = *plan_.friendly_position_list.first();
        // Both the distance and the sea area are measured from the gathering position; the goals
        // only serve as waypoints.
        for (const auto& p : candidates(gathering)) {
            const Unit* ship = c_.unit_map.item(p->x, p->y).get();
            if (!ship || ship->country_id != plan_.country_id || !warship_id(ship->id)) continue;
            if (!room() || !game_.same_sea_area(*p, gathering) || served(*p)) continue;
            add_vessel(*p);
        }
    }

    Game& game_;
    Campaign& c_;
    PlanEvent& plan_;
    int32_t wanted_;
    MapPosition goal_;
    MapPosition last_goal_;
};

} // namespace

void activate_master_plans(Game& game, PassView& view, const PositionList& unit_positions)
{
    Campaign& c = *game.campaign;
    // The outcome returned for each template steers the walk: a failed roll is reported apart from
    // unmet conditions because retirement here depends on it.
    walk_event_list(c.master_plan_event_list, Retirement::on_failed_roll, [&](PlanEvent& master) {
        if (!game.friendly_country(master.country_id) || !master.flag || game.has_plan(master))
            return EventOutcome::skipped;
        // Garrison templates are exempt from this test, so an active plan does not hold them back.
        if (master.id != P::garrison && game.has_active_plan(master)) return EventOutcome::skipped;
        process_pending_message();

        const Country& country = *c.country_array.item(master.country_id);
        const bool conditions_hold =
            !country.surrendered && !country.annexed && event_date_reached(c, master.date) &&
            !game.plan_friendly_position_condition_failure(master) && !game.plan_variable_condition_failure(master) &&
            !game.plan_tactical_condition_failure(master) && !game.plan_position_activate_failure(master) &&
            goal_and_country_allow(game, master) && event_level_variable_and_link_hold(c, *game.options, master, 0);
        if (!conditions_hold) return EventOutcome::missed;
        // The roll comes last, so a template is put to chance only once all its conditions hold.
        if (!event_trigger_roll(game, master)) return EventOutcome::roll_failed;

        view.pass_script_event(master.popup, master.country_id);
        // A deep copy keeps the template's own lists and size unchanged while the plan in play is
        // altered.
        const std::shared_ptr<PlanEvent> plan = deep_copy(master);
        c.plan_event_list.extend(plan);
        plan->activate_list.wipe_out();
        // In a template size is the number wanted, in a plan in play the number serving. For a
        // template of 4 the plan starts at 0 with 4 wanted; left at 4, room() would be false at
        // once and no unit could join.
        plan->size = 0;
        FirstUnits(game, *plan, master.size).assign(unit_positions);
        return EventOutcome::fired;
    });
}

} // namespace qvk::plan_assignment
