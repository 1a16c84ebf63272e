// The computer's turn: the whole turn of the side to move, played by the computer in one fixed order of
// assessments, plan steps and passes, each of which acts for the side to move and shows what it does.
//
// Nine blocks, each opened by a fresh assessment of the war so that every block sees the map the blocks
// before it left. Every step is announced through on_computer_turn_step as it begins and is followed by one
// pending window message, so that painting and input go on meanwhile. A pass that finds nothing to do is
// announced all the same, so its place in the order stays visible.
#include <string>
#include <string_view>
#include <utility>

#include "model/campaign.h"
#include "support/failure.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

namespace {

// The steps of one computer turn on a window.
class ComputerTurn {
public:
    explicit ComputerTurn(GameWindow& window) : window_(window) {}

    // The routine, announced, run, then one pending message.
    template <class Body>
    void step(std::string_view routine, Body&& body)
    {
        window_.on_computer_turn_step(routine);
        body();
        process_pending_message();
    }

// One calculation of the assessment on the rules object, as a step.
#define ASSESS(routine) step(#routine, [&] { window_.game->routine(); })

    // The working text of the key with one to three dots.
    void text(std::string_view key, int dots)
    {
        window_.draw_working_text_to_screen(window_.window_text(key) + std::string(size_t(dots), '.'));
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

    // The plans of the side: removals, primary and secondary assignment and, but in the short form, the
    // declarations of war that mature plans need.
    void plan_sequence(bool with_declarations)
    {
        text("#SCRIPT_PLAN=", 1);
        step("handle_plan_removals", [&] { window_.handle_plan_removals(); });
        text("#SCRIPT_PLAN=", 2);
        step("handle_plan_primary_assignment", [&] { window_.handle_plan_primary_assignment(); });
        text("#SCRIPT_PLAN=", 3);
        step("handle_plan_secondary_assignment", [&] { window_.handle_plan_secondary_assignment(); });
        if (!with_declarations) return;
        text("#SCRIPT_PLAN=", 1);
        step("handle_plan_declarations_of_war", [&] { window_.handle_plan_declarations_of_war(); });
    }

#undef ASSESS

private:
    GameWindow& window_;
};

} // namespace

#define QVK_PASS(routine) turn.step(#routine, [&] { routine(); })

void GameWindow::animate_and_handle_artificial_intelligence()
{
    guarded_window(*this, "animate_and_handle_artificial_intelligence", [&] {
        const Campaign& campaign = *game->campaign;
        if (campaign.t) return;

        // The opening, without messages in between.
        change_cursot_to_wait();
        stop_unit_flashing(true);
        game->calculate_land_connection_map(false);
        game->calculate_naval_connection_map(true);
        on_computer_turn_step("reset_combat_map");
        game->reset_combat_map();

        ComputerTurn turn(*this);
        auto opportunities = [&] {
            turn.step("animate_opportunity_movement", [&] { animate_opportunity_movement(nullptr); });
        };
        auto air_and_artillery_attacks = [&] {
            QVK_PASS(animate_bomber_unit_combat);
            QVK_PASS(animate_tactical_bomber_unit_combat);
            QVK_PASS(animate_air_fleet_unit_combat);
            QVK_PASS(animate_rocket_unit_combat);
            QVK_PASS(animate_artillery_unit_combat);
        };
        auto naval_attacks = [&] {
            QVK_PASS(animate_destroyer_unit_combat);
            QVK_PASS(animate_naval_combat);
        };
        // The fleets gather, attack, sail and attack again.
        auto fleets = [&] {
            QVK_PASS(animate_fleet_staging);
            naval_attacks();
            QVK_PASS(animate_fleet_staging);
            QVK_PASS(animate_fleet_movement);
            naval_attacks();
            QVK_PASS(animate_fleet_movement);
        };

        // 1. The side's plans, its transports loaded, its special units and towns protected.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        turn.plan_sequence(true);
        QVK_PASS(animate_amphibious_transport);
        QVK_PASS(animate_sea_transport);
        QVK_PASS(animate_protective_movement_of_naval_units);
        QVK_PASS(animate_protective_movement_of_special_units);
        QVK_PASS(animate_protective_movement_of_special_units);
        QVK_PASS(animate_protection_of_cities_and_fortifications);
        QVK_PASS(animate_protection_of_cities_and_fortifications);

        // 2. Capitals, opportunities, and the units in capitals and towns brought back to strength.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        QVK_PASS(animate_protection_of_capitals);
        opportunities();
        QVK_PASS(animate_restrengthening_of_units_in_capitals);
        QVK_PASS(animate_restrengthening_of_units_in_cities_and_fortifications);

        // 3. The land units' protective moves, fortification and garrisons.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        QVK_PASS(animate_protective_movement_of_land_units);
        QVK_PASS(animate_fortification);
        QVK_PASS(animate_replacement_of_garrisoned_positions);
        QVK_PASS(animate_protection_of_land_garrison_positions);

        // 4. Weak fronts, once the campaign has left its first date.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        if (!(campaign.date == campaign.start_date)) QVK_PASS(animate_protection_of_weak_fronts);

        // 5. The offensive: air and artillery first, then paratroops, fleets, landings and the land attacks.
        turn.assessment("#OFFENSIVE_PLANNING=");
        turn.plan_sequence(true);
        air_and_artillery_attacks();
        air_and_artillery_attacks();
        opportunities();
        QVK_PASS(animate_paratroop_unit_combat);
        QVK_PASS(animate_paratroop_unit_combat);
        QVK_PASS(animate_destroyer_unit_combat);
        QVK_PASS(animate_destroyer_unit_combat);
        QVK_PASS(animate_naval_combat);
        QVK_PASS(animate_naval_combat);
        fleets();
        QVK_PASS(animate_amphibious_transport_move_and_unload);
        QVK_PASS(animate_sea_transport_move_and_unload);
        naval_attacks();
        QVK_PASS(animate_land_unit_combat);
        air_and_artillery_attacks();
        QVK_PASS(animate_land_unit_combat);

        // 6. Strength back to the land units, their protective moves again, strength back to the ships.
        turn.assessment("#DEFENSIVE_ASSESSMENT=");
        QVK_PASS(animate_restrengthening_of_land_units);
        QVK_PASS(animate_protective_movement_of_land_units);
        QVK_PASS(animate_restrengthening_of_naval_units);

        // 7. Reorganisation: transports loaded and sent, land, air and naval units moved where they serve.
        turn.assessment("#REORGANIZATION=");
        turn.plan_sequence(true);
        QVK_PASS(animate_amphibious_transport);
        QVK_PASS(animate_sea_transport);
        QVK_PASS(handle_land_unit_reorganization);
        QVK_PASS(handle_air_unit_reorganization);
        QVK_PASS(animate_sea_transport_move_and_unload);
        QVK_PASS(handle_naval_unit_reorganization);
        QVK_PASS(animate_amphibious_transport_move_and_unload);
        QVK_PASS(animate_amphibious_transport_move);
        QVK_PASS(animate_sea_transport_move_and_unload);
        QVK_PASS(animate_sea_transport_move);

        // 8. The fleets once more.
        turn.assessment("#REORGANIZATION=");
        turn.plan_sequence(true);
        fleets();

        // 9. Purchases, diplomacy, research and upgrades.
        turn.assessment("#PURCHASING=");
        turn.plan_sequence(false);
        if (campaign.purchases) QVK_PASS(handle_ai_purchases);
        QVK_PASS(animate_purchases);
        if (campaign.diplomacy) {
            QVK_PASS(handle_ai_diplomacy);
            QVK_PASS(handle_ai_diplomacy_assignment);
        }
        if (campaign.research) {
            QVK_PASS(handle_ai_research);
            QVK_PASS(handle_ai_research_assignment);
        }
        QVK_PASS(animate_restrengthening_of_land_units_special);
        QVK_PASS(animate_upgrades_of_land_units);
        QVK_PASS(animate_upgrades_of_naval_units);
        QVK_PASS(animate_upgrades_of_land_units_special);
        QVK_PASS(animate_upgrades_of_naval_units_special);
        QVK_PASS(animate_upgrades_of_resources);

        // The side's plans grow a turn older, and the unit box is cleared.
        turn.step("increment_plans", [&] { game->increment_plans(); });
        draw_working_text_to_screen("");
        process_pending_message();
    });
}

#undef QVK_PASS

} // namespace qvk
