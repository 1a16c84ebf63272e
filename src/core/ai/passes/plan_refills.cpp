// Refilling the computer's plans: each plan of the side to move takes the units its kind wants, up to the
// number it wants; a build-up that cannot gather them all is given up.
#include "ai/calculations/plan_unit_rules.h"
#include "ai/passes/plan_assignment_passes.h"
#include "model/campaign.h"
#include "model/engineers.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk::plan_assignment {
namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;
using namespace plan_rules;

// One plan's refill; true when the plan was given up.
class PlanRefill {
public:
    // The goals are copied at the start, so the list must not be empty. With a single goal, goal_
    // and last_goal_ are the same position.
    PlanRefill(Game& game, const std::shared_ptr<PlanEvent>& plan)
        : game_(game), c_(*game.campaign), plan_(plan), goal_(*plan->goal_position_list.first()),
          last_goal_(*plan->goal_position_list.last())
    {}

    // Garrisons and running operations return false whatever their size; only build-ups and
    // fortify plans reach the size test at the end.
    bool run(const PositionList& unit_positions)
    {
        switch (plan_->id) {
        case P::garrison: garrison(unit_positions); return false;
        case P::fortify: fortify(); break;
        case P::build_up_offensive: build_up_offensive(); break;
        case P::build_up_amphibious:
        case P::build_up_amphibious_minor: sea_borne_build_up(U::amphibious_transport, last_goal_); break;
        case P::build_up_transport:
        case P::build_up_transport_minor: sea_borne_build_up(U::transport, goal_); break;
        case P::build_up_fleet: fleet(); break;
        case P::offensive:
        case P::defensive: operation(); return false;
        case P::amphibious:
        case P::transport:
        case P::amphibious_minor:
        case P::transport_minor: sea_borne_operation(); return false;
        // Other kinds are left as they are. A build-up fleet that has become a fleet lands here
        // and gets no new ships.
        default: return false;
        }
        // The test comes after the refill, so a plan is judged by what it could gather now. With
        // an initial_size of 5, a plan at 5 stays and one at 4 is removed.
        if (plan_->size >= plan_->initial_size) return false;
        game_.remove_plan(*plan_);
        return true;
    }

private:
    // The limit is the number stored when the plan was activated. start_operation leaves it
    // unchanged, so an operation grown from a build-up is refilled up to the build-up's size.
    bool room() const { return plan_->size < plan_->initial_size; }
    const PlanEvent* served(const MapPosition& p) const { return c_.plan_map.item(p.x, p.y).get(); }
    const Unit* unit_at(const MapPosition& p) const { return c_.unit_map.item(p.x, p.y).get(); }
    const LandUnit* own_land_unit(const MapPosition& p) const
    {
        const LandUnit* unit = land_unit_at(game_, p);
        return unit && unit->country_id == plan_->country_id ? unit : nullptr;
    }
    PositionList candidates(const MapPosition& from) const
    {
        return game_.sorted_unit_distance_list_from_position(from, false);
    }
    bool carriable_towards(const MapPosition& p, const MapPosition& destination)
    {
        // Only whether a position exists matters here; the position itself is dropped.
        return game_.calculate_nearest_transport_position(p, destination, true, true) != nullptr;
    }

    void garrison(const PositionList& unit_positions)
    {
        // This runs on every assignment, also for plans activated a moment ago. Units they already
        // hold serve a garrison plan, which is not among the kinds that give units up below, so
        // they are not taken twice.
        for (const auto& goal : plan_->goal_position_list)
            for (const auto& p : unit_positions) {
                const LandUnit* unit = land_unit_at(game_, *p);
                if (!unit || !game_.friendly_unit(*unit) || !(*p == *goal)) continue;
                const PlanEvent* current = served(*p);
                if (current && current->id != P::build_up_fleet && current->id != P::offensive &&
                    current->id != P::defensive && current->id != P::fleet)
                    continue;
                take_unit_into_plan(game_, *p, *plan_);
            }
    }

    void fortify()
    {
        // The search starts from the goal here, while the first units of a new plan are searched
        // from its friendly position.
        for (const auto& p : candidates(goal_)) {
            const auto* engineers = dynamic_cast<const Engineers*>(own_land_unit(*p));
            if (!engineers || engineers->id != U::engineers || engineers->fortification_start_date) continue;
            // This also skips the engineers that this plan already has, so they are not counted
            // again.
            if (served(*p) && served(*p)->id == P::fortify) continue;
            if (!room() || !game_.same_land_area(*p, goal_) || !town_safe(game_, *p, true)) continue;
            take_unit_into_plan(game_, *p, *plan_);
        }
    }

    void build_up_offensive()
    {
        // The answer is kept so that the map is switched back below exactly when it was switched
        // here.
        const bool across_neutral = neutral_goal(game_, goal_);
        if (across_neutral) game_.calculate_land_connection_map(true);
        for (const auto& p : candidates(goal_)) {
            if (!combat_land_unit(own_land_unit(*p)) || !steal_allows(served(*p), plan_->steal)) continue;
            if (!room() || !game_.same_land_area(*p, goal_) || !town_safe(game_, *p, true)) continue;
            take_unit_into_plan(game_, *p, *plan_);
        }
        // Must follow the loop, whose same_land_area tests need the map made for the neutral goal,
        // and must come before the next plan is refilled.
        if (across_neutral) game_.calculate_land_connection_map(false);
    }

    // The ships in the sea of the destination first, then the troops that a ship can carry there.
    void sea_borne_build_up(int32_t ship_id, const MapPosition& destination)
    {
        // Ships come first and use the same room() as the troops, so a plan already filled by its
        // ships takes no troops. Only ships without a plan join, hence the plain
        // add_entry_to_plan.
        for (const auto& p : candidates(destination)) {
            const Unit* ship = unit_at(*p);
            if (!ship || ship->country_id != plan_->country_id || ship->id != ship_id) continue;
            if (!room() || !game_.same_sea_area(*p, destination) || served(*p)) continue;
            game_.add_entry_to_plan(*p, *plan_);
        }
        const MapPosition gathering = *plan_->friendly_position_list.first();
        // Troops are sought around the gathering position, not the destination: they must stand on
        // its land area and be able to be shipped from where they are.
        for (const auto& p : candidates(gathering)) {
            if (!combat_land_unit(own_land_unit(*p)) || !steal_allows(served(*p), plan_->steal)) continue;
            if (!game_.same_land_area(*p, gathering) || !carriable_towards(*p, destination)) continue;
            if (!room() || !town_safe(game_, *p, true)) continue;
            take_unit_into_plan(game_, *p, *plan_);
        }
    }

    void fleet()
    {
        const MapPosition gathering = *plan_->friendly_position_list.first();
        for (const auto& p : candidates(gathering)) {
            const Unit* ship = unit_at(*p);
            if (!ship || ship->country_id != plan_->country_id || !warship_id(ship->id)) continue;
            if (!room() || !game_.same_sea_area(*p, gathering) || served(*p)) continue;
            game_.add_entry_to_plan(*p, *plan_);
        }
    }

    // A running offensive or defensive takes only units without a plan, so it draws none away from
    // others. Unlike the build-ups, it does not ask town_safe.
    void operation()
    {
        for (const auto& p : candidates(goal_)) {
            if (!combat_land_unit(own_land_unit(*p)) || !room() || served(*p)) continue;
            if (!game_.same_land_area(*p, goal_)) continue;
            game_.add_entry_to_plan(*p, *plan_);
        }
    }

    // Only troops are added, never ships, and only those without a plan. All four kinds look
    // towards the last goal, also the transports, whose build-up used the first one.
    void sea_borne_operation()
    {
        const MapPosition gathering = *plan_->friendly_position_list.first();
        for (const auto& p : candidates(gathering)) {
            if (!combat_land_unit(own_land_unit(*p)) || served(*p)) continue;
            if (!game_.same_land_area(*p, gathering) || !carriable_towards(*p, last_goal_)) continue;
            if (!room() || !town_safe(game_, *p, true)) continue;
            game_.add_entry_to_plan(*p, *plan_);
        }
    }

    Game& game_;
    Campaign& c_;
    // Shared ownership keeps the plan alive while remove_plan takes it out of the campaign's list.
    std::shared_ptr<PlanEvent> plan_;
    MapPosition goal_;
    MapPosition last_goal_;
};

} // namespace

// Plans are served in list order, so earlier ones have the first choice of free units. Later
// build-ups may still draw units from them where steal_allows permits.
void refill_plans(Game& game, const PositionList& unit_positions)
{
    AiPlanningCalculations::PlanList& plans = game.campaign->plan_event_list;
    // Positions count from 1, and count() is read again on each round because a refill can shorten
    // the list.
    for (int32_t i = 1; i <= plans.count(); ++i) {
        const std::shared_ptr<PlanEvent> plan = plans.i_th(i);
        // A plan given up leaves its place to the next one, which this pass then passes over.
        if (game.friendly_country(plan->country_id)) PlanRefill(game, plan).run(unit_positions);
    }
}

} // namespace qvk::plan_assignment
