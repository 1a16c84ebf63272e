// The computer's turn: the whole turn of the side to move, in one fixed order of assessments, plan steps and
// passes.
#include "ai/passes/computer_turn.h"

#include <string>
#include <utility>

#include "ai/passes/combat_passes.h"
#include "ai/passes/computer_chits.h"
#include "ai/passes/computer_purchases.h"
#include "ai/passes/events_in_force.h"
#include "ai/passes/fleet.h"
#include "ai/passes/fortification.h"
#include "ai/passes/pass_context.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/plan_passes.h"
#include "ai/passes/protective_movement.h"
#include "ai/passes/reorganization.h"
#include "ai/passes/restrengthening.h"
#include "ai/passes/transport.h"
#include "ai/passes/upgrades.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/vorn_delay.h"

namespace qvk {

namespace {

// The steps of one computer turn.
class ComputerTurn {
public:
    ComputerTurn(Game& game, PassView& view) : game_(game), view_(view) {}

    // The routine, announced, run, then one pending message.
    template <class Body>
    void step(std::string_view routine, Body&& body)
    {
        view_.pass_step_begun(routine);
        body();
        process_pending_message();
    }

// One calculation of the assessment on the rules object, as a step.
#define ASSESS(routine) step(#routine, [&] { game_.routine(); })

    // The working text of the key with one to three dots.
    void text(std::string_view key, int dots)
    {
        view_.pass_working_line(view_.pass_text(key) + std::string(size_t(dots), '.'));
        process_pending_message();
    }

    // The assessment of the war under the working text of the key: power maps and ranked units, the
    // tactical maps that read them, and the threatened towns and ports that read those.
    void assessment(std::string_view key)
    {
        text(key, 1);
        ASSESS(calculate_offensive_power_map);
        ASSESS(calculate_defensive_power_map);
        ASSESS(calculate_sorted_offensive_land_unit_list);
        ASSESS(calculate_sorted_defensive_land_unit_list);
        ASSESS(calculate_sorted_offensive_naval_unit_list);
        ASSESS(calculate_sorted_defensive_naval_unit_list);
        ASSESS(calculate_sorted_amphibious_transport_list);
        text(key, 2);
        ASSESS(calculate_tactical_land_maps);
        text(key, 3);
        ASSESS(calculate_tactical_air_maps);
        text(key, 1);
        ASSESS(calculate_tactical_naval_maps);
        text(key, 2);
        ASSESS(calculate_sorted_threatened_city_by_land_list);
        ASSESS(calculate_sorted_threatened_city_by_air_list);
        ASSESS(calculate_sorted_threatened_city_by_naval_list);
        ASSESS(calculate_sorted_threatened_port_by_land_list);
        ASSESS(calculate_sorted_threatened_port_by_air_list);
        ASSESS(calculate_sorted_threatened_port_by_naval_list);
        text(key, 3);
    }

#undef ASSESS

    // The plans of the side: removals, primary and secondary assignment and, but in the short form, the
    // declarations of war that mature plans need.
    void plan_sequence(bool with_declarations)
    {
        text("#SCRIPT_PLAN=", 1);
        step("handle_plan_removals", [&] { handle_plan_removals(game_, view_); });
        text("#SCRIPT_PLAN=", 2);
        step("handle_plan_primary_assignment", [&] { handle_plan_primary_assignment(game_, view_); });
        text("#SCRIPT_PLAN=", 3);
        step("handle_plan_secondary_assignment", [&] { handle_plan_secondary_assignment(game_); });
        if (!with_declarations) return;
        text("#SCRIPT_PLAN=", 1);
        step("handle_plan_declarations_of_war", [&] { handle_plan_declarations_of_war(game_, view_); });
    }

private:
    Game& game_;
    PassView& view_;
};

} // namespace

// A pass, on the rules object and the view, and on the pass context too.
#define QVK_PASS(routine) turn.step(#routine, [&] { routine(game, view); })
#define QVK_CONTEXT_PASS(routine) turn.step(#routine, [&] { routine(game, context, view); })

void animate_and_handle_artificial_intelligence(Game& game, PassContext& context, PassView& view)
{
    guarded_engine("animate_and_handle_artificial_intelligence", [&] {
        const Campaign& campaign = *game.campaign;
        if (campaign.t) return;

        // The opening, without messages in between.
        view.pass_turn_begun();
        game.calculate_land_connection_map(false);
        game.calculate_naval_connection_map(true);
        view.pass_step_begun("reset_combat_map");
        game.reset_combat_map();

        ComputerTurn turn(game, view);
        auto opportunities = [&] {
            turn.step("animate_opportunity_movement",
                      [&] { animate_opportunity_movement(game, context, view, nullptr); });
        };
        auto air_and_artillery_attacks = [&] {
            QVK_CONTEXT_PASS(animate_bomber_unit_combat);
            QVK_CONTEXT_PASS(animate_tactical_bomber_unit_combat);
            QVK_CONTEXT_PASS(animate_air_fleet_unit_combat);
            QVK_CONTEXT_PASS(animate_rocket_unit_combat);
            QVK_CONTEXT_PASS(animate_artillery_unit_combat);
        };
        auto naval_attacks = [&] {
            QVK_CONTEXT_PASS(animate_destroyer_unit_combat);
            QVK_CONTEXT_PASS(animate_naval_combat);
        };
        // The fleets gather, attack, sail and attack again.
        auto fleets = [&] {
            QVK_CONTEXT_PASS(animate_fleet_staging);
            naval_attacks();
            QVK_CONTEXT_PASS(animate_fleet_staging);
            QVK_CONTEXT_PASS(animate_fleet_movement);
            naval_attacks();
            QVK_CONTEXT_PASS(animate_fleet_movement);
        };

        // 1. The side's plans, its transports loaded, its special units and towns protected.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        turn.plan_sequence(true);
        QVK_CONTEXT_PASS(animate_amphibious_transport);
        QVK_CONTEXT_PASS(animate_sea_transport);
        QVK_CONTEXT_PASS(animate_protective_movement_of_naval_units);
        QVK_CONTEXT_PASS(animate_protective_movement_of_special_units);
        QVK_CONTEXT_PASS(animate_protective_movement_of_special_units);
        QVK_CONTEXT_PASS(animate_protection_of_cities_and_fortifications);
        QVK_CONTEXT_PASS(animate_protection_of_cities_and_fortifications);

        // 2. Capitals, opportunities, and the units in capitals and towns brought back to strength.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        QVK_CONTEXT_PASS(animate_protection_of_capitals);
        opportunities();
        QVK_CONTEXT_PASS(animate_restrengthening_of_units_in_capitals);
        QVK_CONTEXT_PASS(animate_restrengthening_of_units_in_cities_and_fortifications);

        // 3. The land units' protective moves, fortification and garrisons.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        QVK_CONTEXT_PASS(animate_protective_movement_of_land_units);
        QVK_CONTEXT_PASS(animate_fortification);
        QVK_CONTEXT_PASS(animate_replacement_of_garrisoned_positions);
        QVK_CONTEXT_PASS(animate_protection_of_land_garrison_positions);

        // 4. Weak fronts, once the campaign has left its first date.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        if (!(campaign.date == campaign.start_date)) QVK_CONTEXT_PASS(animate_protection_of_weak_fronts);

        // 5. The offensive: air and artillery first, then paratroops, fleets, landings and the land attacks.
        turn.assessment("#OFFENSIVE_PLANNING=");
        turn.plan_sequence(true);
        air_and_artillery_attacks();
        air_and_artillery_attacks();
        opportunities();
        QVK_CONTEXT_PASS(animate_paratroop_unit_combat);
        QVK_CONTEXT_PASS(animate_paratroop_unit_combat);
        QVK_CONTEXT_PASS(animate_destroyer_unit_combat);
        QVK_CONTEXT_PASS(animate_destroyer_unit_combat);
        QVK_CONTEXT_PASS(animate_naval_combat);
        QVK_CONTEXT_PASS(animate_naval_combat);
        fleets();
        QVK_CONTEXT_PASS(animate_amphibious_transport_move_and_unload);
        QVK_CONTEXT_PASS(animate_sea_transport_move_and_unload);
        naval_attacks();
        QVK_CONTEXT_PASS(animate_land_unit_combat);
        air_and_artillery_attacks();
        QVK_CONTEXT_PASS(animate_land_unit_combat);

        // 6. Strength back to the land units, their protective moves again, strength back to the ships.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        QVK_CONTEXT_PASS(animate_restrengthening_of_land_units);
        QVK_CONTEXT_PASS(animate_protective_movement_of_land_units);
        QVK_CONTEXT_PASS(animate_restrengthening_of_naval_units);

        // 7. Reorganisation: transports loaded and sent, land, air and naval units moved where they serve.
        turn.assessment("#REORGANIZATION=");
        turn.plan_sequence(true);
        QVK_CONTEXT_PASS(animate_amphibious_transport);
        QVK_CONTEXT_PASS(animate_sea_transport);
        QVK_CONTEXT_PASS(handle_land_unit_reorganization);
        QVK_CONTEXT_PASS(handle_air_unit_reorganization);
        QVK_CONTEXT_PASS(animate_sea_transport_move_and_unload);
        QVK_CONTEXT_PASS(handle_naval_unit_reorganization);
        QVK_CONTEXT_PASS(animate_amphibious_transport_move_and_unload);
        QVK_CONTEXT_PASS(animate_amphibious_transport_move);
        QVK_CONTEXT_PASS(animate_sea_transport_move_and_unload);
        QVK_CONTEXT_PASS(animate_sea_transport_move);

        // 8. The fleets once more.
        turn.assessment("#REORGANIZATION=");
        turn.plan_sequence(true);
        fleets();

        // 9. Purchases, diplomacy, research and upgrades.
        turn.assessment("#PURCHASING=");
        turn.plan_sequence(false);
        if (campaign.purchases) QVK_PASS(handle_ai_purchases);
        QVK_CONTEXT_PASS(animate_purchases);
        if (campaign.diplomacy) {
            QVK_PASS(handle_ai_diplomacy);
            QVK_PASS(handle_ai_diplomacy_assignment);
        }
        if (campaign.research) {
            QVK_PASS(handle_ai_research);
            QVK_PASS(handle_ai_research_assignment);
        }
        QVK_CONTEXT_PASS(animate_restrengthening_of_land_units_special);
        QVK_PASS(animate_upgrades_of_land_units);
        QVK_PASS(animate_upgrades_of_naval_units);
        QVK_PASS(animate_upgrades_of_land_units_special);
        QVK_PASS(animate_upgrades_of_naval_units_special);
        QVK_PASS(animate_upgrades_of_resources);

        // The side's plans grow a turn older, and the unit box is cleared.
        turn.step("increment_plans", [&] { game.increment_plans(); });
        view.pass_working_line("");
        process_pending_message();
    });
}

#undef QVK_PASS
#undef QVK_CONTEXT_PASS

} // namespace qvk
