// Until the animation engine is on the game screen, a move puts the unit at its destination and an attack
// is resolved by the rules at once; nothing is shown of either but the redrawn map.
#include "model/campaign.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::animate_unit_movement(const PositionList& path)
{
    if (path.count() < 2)
        return;
    animate_air_unit_movement(*path.i_th(1), *path.last());
}

void MainWindow::animate_air_unit_movement(const MapPosition& from, const MapPosition& to)
{
    if (from == to || !game->has_unit(from) || game->has_unit(to))
        return;
    const std::shared_ptr<Unit> unit = game->campaign->unit_map.item(from.x, from.y);
    game->remove_unit(from);
    add_unit_and_update_fog_of_war_map(unit, to);
}

void MainWindow::animate_unit_combat_and_tile_control_update(const MapPosition& attacker_position,
                                                             const MapPosition& defender_position,
                                                             bool hidden_enemy_contact, bool attack_variant,
                                                             bool defensive_fire, bool, bool, bool, bool)
{
    game->calculate_and_update_actual_combat_losses_and_values(attacker_position, defender_position,
                                                               hidden_enemy_contact, attack_variant,
                                                               defensive_fire);
    for (const MapPosition& p : {attacker_position, defender_position}) {
        const std::shared_ptr<Unit>& unit = game->campaign->unit_map.item(p.x, p.y);
        if (unit && unit->strength <= 0) {
            game->clear_hq_attached_unit_list_of_old_unit_position(p, unit->country_id);
            remove_unit_and_update_fog_of_war_map(p);
        }
    }
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
}

} // namespace qvk
