// Rockets and artillery fire from where they stand, at a target chosen anew before every strike, while they
// have strikes, targets and strength left.
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/vorn_delay.h"
#include "window/animation/animate_combat.h"

namespace qvk {

void AnimateCombat::animate_rocket_unit_combat()
{
    guarded_window(*this, "animate_rocket_unit_combat", [&] { fire_guns_in_place(UnitIdConstants::rockets); });
}

void AnimateCombat::animate_artillery_unit_combat()
{
    guarded_window(*this, "animate_artillery_unit_combat", [&] { fire_guns_in_place(UnitIdConstants::artillery); });
}

// Both gun passes run through here and differ only in unit_id. The list is walked once, and each
// gun spends its strikes before the next gun is looked at.
void AnimateCombat::fire_guns_in_place(int32_t unit_id)
{
    draw_working_text_to_screen(window_text("#THINKING=") + "...");
    const Campaign& campaign = *game->campaign;
    const PositionValueList& positions = game->sorted_offensive_land_unit_list;
    for (int32_t i = 1; i <= positions.count(); ++i) {
        process_pending_message();
        const MapPosition position = positions.i_th(i);
        const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
        // The cast of an empty cell's null pointer gives null, so this also skips positions whose
        // unit is gone.
        if (!dynamic_cast<const LandUnit*>(unit.get())) continue;
        if (unit->action_points == 0 || unit->strength <= 5 || unit->id != unit_id ||
            country_record(unit->country_id).activation != 100)
            continue;
        // A gun gathering for a build-up still fires if the plan's first goal is within its
        // worst-case strike range.
        if (held_back_by_build_up(position)) continue;

        auto target = game->calculate_weakest_attackable_enemy_position(
            position, game->calculate_unit_strike_range_list(position), false);
        while (unit->strikes != 0 && target) {
            draw_combat_line(std::to_string(game->combat_mode), unit->id);
            animate_unit_combat_and_tile_control_update(position, *target, false, false, false, false, false, false,
                                                        false);
            animate_replay_list();
            // Emptied after playing, so that the next strike's replay does not repeat this one.
            replay_list.wipe_out();
            draw_working_text_to_screen("");
            // This does not end the loop, which tests only strikes and target; three strikes count
            // down 3, 2, 1, 0.
            unit->action_points = 0;
            unit->strikes = unit->strikes >= 2 ? unit->strikes - 1 : 0;
            // The gun itself may be lost in the exchange, so its cell is checked before a new
            // target is sought from there.
            if (game->has_unit(position) && unit->strikes != 0)
                target = game->calculate_weakest_attackable_enemy_position(
                    position, game->calculate_unit_strike_range_list(position), false);
            else
                unit->strikes = 0;
        }
        // remove_entry_from_plan needs an entry in the cell, hence the plan_map test.
        if (!game->has_unit(position) && campaign.plan_map.item(position.x, position.y))
            game->remove_entry_from_plan(position);
    }
}

} // namespace qvk
