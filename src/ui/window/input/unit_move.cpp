// Moving the selected unit with the left button: with Ctrl held the move is built step by step; without it
// the unit goes, and the end of its way decides whether the move can be taken back, whether a hidden enemy
// comes out and fights, whether paratroops dropped on an enemy, and whether the unit may still attack.
#include <cmath>

#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/map_edge.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/unit_kinds.h"
#include "platform/keys.h"
#include "platform/message_loop.h"
#include "rules/commits/failed_drop.h"
#include "rules/commits/move_commit.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"
#include "window/main_window.h"

namespace qvk {

using U = UnitIdConstants;

using TileKind = TypeIdConstants;

namespace {

constexpr int control_key = 17;

// Paratroops count as flying only while prepared. A unit that flies takes no Ctrl steps and gets
// no path: it goes straight to the clicked tile.
bool flies(const Unit& unit)
{
    const auto* paratroops = dynamic_cast<const Paratroops*>(&unit);
    return unit_kinds::is_aircraft(unit.id) || (paratroops && paratroops->prepared);
}

// The last leg of a Ctrl-built way joins the way: its first position replaces the way's last.
void append_leg(PositionList& way, const PositionList& leg)
{
    // The first leg is taken whole, start tile included, so the way begins at the range's start.
    if (way.is_empty()) {
        way = leg;
        return;
    }
    // Positions count from 1, so count() names the last one. The leg must begin where the way
    // ends: way A B C and leg C D E give A B C D E, while keeping the old end would put C in
    // twice.
    way.remove_i_th(way.count());
    for (const auto& p : leg) way.extend(p);
}

} // namespace

// Needs a unit on last_unit_position_selected and a movement range that is not empty, since both
// are dereferenced unchecked. A Ctrl step returns early with the unit still selected; otherwise
// the unit moves, and either its turn is closed or it stays ready to attack.
void MainWindow::move_selected_unit(int keys, int x, int y, const MapPosition& pos)
{
    Campaign& campaign = *game->campaign;
    const Options& options = *game->options;
    const MapPosition from = last_unit_position_selected;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(from.x, from.y);
    const std::shared_ptr<Unit> copy = deep_copy(unit);
    // The cost is read from the present range list. Each Ctrl step rebuilds that list from the
    // tile it reached, so w is the cost of this leg alone and not of the whole way.
    const int32_t w = static_cast<int32_t>(std::lround(game->return_edge_list_weight(unit_movement_list, pos)));
    const MapPosition range_start = *unit_movement_list.i_th(1)->node2;
    // A second click on the last step is no new step, even with Ctrl held: it sends the unit off
    // along the way built so far.
    const bool at_last_step = !unit_controlled_movement_list.is_empty() && *unit_controlled_movement_list.last() == pos;

    // A Ctrl step: the way grows and the unit stays selected.
    if (is_key_down(control_key) && !flies(*unit) && w + unit_controlled_movement_weight < unit->action_points &&
        !at_last_step) {
        // The sum must stay strictly below the action points. With 5 points and 2 spent, a leg of
        // 2 is added (4 < 5), but a leg of 3 uses up all the points and falls through to the real
        // move.
        unit_controlled_movement_weight += w;
        // A separate unit carries the points that are left, 1 in the example of 5 with 4 spent, so
        // the real unit keeps its own while the way is still being built.
        const std::shared_ptr<Unit> on_its_way =
            unit_with_action_points(*unit, unit->action_points - unit_controlled_movement_weight, unit->strikes);
        // The leg is looked up in the old range list, so this must come before the next statement
        // replaces that list.
        append_leg(unit_controlled_movement_list, game->calculate_shortest_unit_movement_path(
                                                      *on_its_way, range_start, pos, unit_movement_list, false, false));
        unit_movement_list = game->calculate_unit_movement_range_list(*on_its_way, pos, unit_controlled_movement_list);
        draw_map_layers_on_map_surface();
        draw_map_surface_to_buffer();
        draw_unit_controlled_movement_path_to_buffer();
        draw_map_to_screen_from_buffer();
        return;
    }

    // The move.
    selected_unit_is_moveable = false;
    unit_moved = true;
    const bool stepped = !unit_controlled_movement_list.is_empty();
    if (stepped)
        append_leg(unit_controlled_movement_list,
                   game->calculate_shortest_unit_movement_path(*copy, range_start, pos, unit_movement_list,
                                                               options.fog_of_war, false));
    // Stays empty for a unit that flies. For the others it follows the Ctrl-built way if there is
    // one, else the shortest way through the range.
    PositionList path;
    if (!flies(*unit)) {
        path = stepped ? game->calculate_shortest_unit_controlled_movement_path(
                             *unit, from, pos, unit_controlled_movement_list, false, false)
                       : game->calculate_shortest_unit_movement_path(*unit, from, pos, unit_movement_list,
                                                                     options.fog_of_war, false);
        // From here on the end of the path counts, not the clicked tile; with an empty path the
        // unit stays where it was.
        unit_moved_to_position = path.is_empty() ? from : *path.last();
    } else {
        unit_moved_to_position = pos;
    }
    const MapPosition to = *unit_moved_to_position;
    if (recording_actions()) {
        record_action(ReplayAction::move, from, to, 0);
        // The steps are copied deep into the entry just recorded, so later changes to the list do
        // not reach the replay.
        replay_list.last()->list = *deep_copy(unit_controlled_movement_list);
    }

    // Whether the move can still be taken back.
    const auto paratroops = std::dynamic_pointer_cast<Paratroops>(unit);
    const bool drop = paratroops && paratroops->prepared;
    const TypeId own = unit->type_id;
    std::shared_ptr<Unit> contact;
    if (drop) {
        // The paratroops' own tile is left out, because the unit found there is the dropping unit
        // itself.
        unit_permanently_moved = game->has_unit(to) && !(to == from);
        // Fetched before the animation, because failed_drop later reads this same tile to find the
        // dropped unit.
        if (unit_permanently_moved) contact = campaign.unit_map.item(to.x, to.y);
    } else {
        bool hidden_next = false;
        if (options.fog_of_war)
            for (TypeId medium : {own, TileKind::land_and_water})
                for (const Fog fog : {Fog::hidden, Fog::spotted})
                    hidden_next = hidden_next || game->adjacent_hidden_unit(to, own, medium, fog);
        // Three things make a move final: a second move with undo switched off and strikes at 0, a
        // hidden or spotted unit next to the end tile, or a capital ship next to an amphibious
        // transport.
        unit_permanently_moved =
            (selected_unit_on_second_move && !options.undo_moves && unit->strikes == 0) || hidden_next ||
            (unit->id == U::amphibious_transport && game->adjacent_capital_ship(to, TileKind::water, true, true));
    }

    if (flies(*unit))
        animate_air_unit_movement(from, to);
    else
        animate_unit_movement(path);
    // A drop onto another unit is left out, since its final tile is settled only in failed_drop.
    if (!(drop && unit_permanently_moved)) follow_unit_in_hq_lists(*game, *unit, from, to);

    std::shared_ptr<MapPosition> contact_at, naval_defender_at;
    if (!(drop && unit_permanently_moved)) {
        // This search is narrower than the one for hidden_next: only the unit's own surface type
        // and only hidden units. A final move can therefore leave both positions empty. A surprise
        // contact goes before a naval defender, so at most one is set.
        if (options.fog_of_war && game->adjacent_hidden_unit(to, own, own, Fog::hidden))
            contact_at = game->adjacent_hidden_unit_position(to, own, own, Fog::hidden);
        else if (unit->id == U::amphibious_transport && game->adjacent_capital_ship(to, TileKind::water, true, true))
            naval_defender_at = game->adjacent_capital_ship_position(to, TileKind::water, true, true);
    }

    bool stop = false;
    bool contact_fights = false;
    if (unit_permanently_moved) {
        if (drop) {
            failed_drop(*paratroops, from, to, contact);
            stop = true;
        } else {
            animate_spotted_enemy_units(to);
            animate_spotted_enemy_resources(to);
            if (contact_at) {
                const Unit& enemy = *campaign.unit_map.item(contact_at->x, contact_at->y);
                draw_unit_selection_highlight_on_map_surface(*contact_at);
                draw_map_to_screen();
                show_splash_message(2000, localized_text("#SURPRISE_ENEMY_CONTACT="), enemy.country_id);
                draw_map_to_screen();
                const bool mover_at_war = country_record(unit->country_id).is_at_war();
                const bool enemy_at_war = country_record(enemy.country_id).is_at_war();
                // The enemy is the attacker here and the moved unit the defender. It fights only
                // when it expects to deal at least what it takes: 3 against 3 fights, 2 against 3
                // does not. HQs, transports and a sub meeting a sub never start this fight.
                contact_fights = !unit_kinds::is_hq(enemy.id) && !unit_kinds::is_transport(enemy.id) &&
                                 !(enemy.id == U::sub && unit->id == U::sub) && mover_at_war && enemy_at_war &&
                                 game->calculate_estimated_defender_losses(*contact_at, to, true, false, true) >=
                                     game->calculate_estimated_attacker_losses(*contact_at, to, true, false);
                // Without a fight the turn still ends on a second move or for a mover at peace.
                // Against an enemy at peace it goes on only if adjacent_units finds something
                // beside the end tile; if both are at war, a first move goes on.
                if (contact_fights || selected_unit_on_second_move || !mover_at_war)
                    stop = true;
                else if (!enemy_at_war)
                    stop = !game->adjacent_units(1, to, own, own, true, true);
            } else if (naval_defender_at) {
                const Unit& defender = *campaign.unit_map.item(naval_defender_at->x, naval_defender_at->y);
                draw_unit_selection_highlight_on_map_surface(*naval_defender_at);
                draw_map_to_screen();
                show_splash_message(2000, localized_text("#NAVAL_DEFENSE="), defender.country_id);
                draw_map_to_screen();
                wait_milliseconds(500);
                stop = true;
            } else {
                // The move may be final only because of a neighbour that gave no contact, so the
                // second-move test is made again: a unit on its first move may go on to attack.
                stop = selected_unit_on_second_move && !options.undo_moves && unit->strikes == 0;
            }
        }
    }

    if (stop) {
        if (contact_at && contact_fights) {
            if (unit->type_id == TypeId::land) {
                // The tiles along the path change hands before the fight, while the mover is still
                // there whatever the combat brings.
                animate_tile_control_update_after_land_unit_move(path);
                if (!(debug_animation && playing_replay)) {
                    draw_map_layers_on_map_surface();
                    draw_map_to_screen();
                }
            }
            animate_unit_combat_and_tile_control_update(*contact_at, to,
                                                        {.hidden_enemy_contact = true, .defensive_fire = true});
        } else if (naval_defender_at) {
            animate_unit_combat_and_tile_control_update(*naval_defender_at, to,
                                                        {.hidden_enemy_contact = true, .defensive_fire = true});
        }
        // Every stop ends here, with or without a fight and after a failed drop too.
        close_moved_unit();
        return;
    }

    // The unit stays selected for an attack from where it stands.
    if (unit_kinds::fires_from_where_it_stands(unit->id))
        unit_strike_range_list.wipe_out();
    else
        unit_strike_range_list = calculate_unit_strike_range_list(to);
    if (unit_kinds::has_fighters(unit->id)) air_fleet_range_list = calculate_air_fleet_range_list(to, false);
    // The resource selected with the unit goes with it: the resource box shows the one it stands on now, if
    // any, never the one of the tile it left.
    const bool resource_went_along = resource_position_selected && last_resource_position_selected == from;
    if (resource_went_along) {
        resource_position_selected = game->has_resource(to);
        last_resource_position_selected = to;
    }
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_text_to_screen(to.x, to.y);
    if (resource_went_along) {
        if (resource_position_selected)
            draw_resource_text_to_screen(to.x, to.y);
        else
            draw_resource_box_to_screen();
    }
    // The mouse has not moved, so its handler is called by hand with the click's own keys and
    // coordinates, after the remembered map position is reset.
    reset_last_map_position();
    on_mouse_move(keys, x, y);
}

// Settles a drop on an occupied tile in a fixed order: the survivors are worked out, recorded for
// the replay, and only then handed to the commit, so the recorded number is the one applied.
void MainWindow::failed_drop(Paratroops& paratroops, const MapPosition& own_tile, const MapPosition& drop_tile,
                             const std::shared_ptr<Unit>& contact)
{
    draw_unit_selection_highlight_on_map_surface(drop_tile);
    draw_map_to_screen();
    if (contact) show_splash_message(2000, localized_text("#SURPRISE_ENEMY_CONTACT="), contact->country_id);
    wait_milliseconds(500);
    const std::shared_ptr<Unit> dropped = game->campaign->unit_map.item(drop_tile.x, drop_tile.y);
    int32_t left = 0;
    // Stays 0 if the guarded call ends before it assigns a result.
    guarded_window(*this, "failed_drop", [&] { left = failed_drop_survivors(*game, own_tile, drop_tile, contact); });
    record_action(ReplayAction::move, std::nullopt, std::nullopt, left, ReplayStruct::failed_drop_survivors);
    draw_unit_selection_highlight_on_map_surface(drop_tile);
    draw_map_to_screen();
    const std::string type = unit_type_text(*this).item(paratroops.id);
    // The steps let the commit show its events as they happen. They hold references to locals of
    // this function, so they must not be kept beyond this call.
    FailedDropSteps steps;
    steps.shattered = [&](const Unit&) {
        wait_milliseconds(500);
        const std::string name = paratroops.name.empty() ? type : paratroops.name;
        show_splash_message(2000, name + " " + localized_text("#SHATTERED="), paratroops.country_id);
        // The country id closes the line as plain digits, after the text.
        activity_summary_list.extend(name + " " + localized_text("#SHATTERED=") +
                                     std::to_string(paratroops.country_id));
    };
    steps.exploded = [&](const MapPosition& tile) {
        animate_explosion(tile);
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        wait_milliseconds(500);
    };
    guarded_window(*this, "failed_drop", [&] {
        // Without a landing tile unit_moved_to_position keeps the drop tile set by the caller,
        // which closes the move right after this.
        if (const std::optional<MapPosition> landing =
                commit_failed_drop(*game, steps, dropped, contact, drop_tile, left, type))
            unit_moved_to_position = *landing;
    });
}

} // namespace qvk
