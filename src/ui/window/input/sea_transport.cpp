// Putting a land unit to sea: after a question with the cost, a new transport carrying it is placed at a
// port or next to it (a commando in an amphibious transport may start next to itself), and the player pays.
// A hidden enemy next to the new transport is revealed and may attack it at once.
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/unit_kinds.h"
#include "platform/keys.h"
#include "rules/commits/move_commit.h"
#include "rules/commits/transport_commit.h"
#include "rules/movement/boarding_rules.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "window/main_window.h"

namespace qvk {

using TileKind = TypeIdConstants;

namespace {

constexpr int32_t commando = 3;

} // namespace

int32_t MainWindow::transport_action_points(int32_t supply, int32_t maximum)
{
    // The qualifier is needed: without it the name would find this member itself, and the call
    // would never end.
    return qvk::transport_action_points(supply, maximum);
}

// Finds the tile where the new transport would appear, or nothing if there is no port to use or no
// suitable tile. The position must hold a unit, which is dereferenced unchecked.
std::optional<MapPosition> MainWindow::sea_transport_start(const MapPosition& at, bool amphibious) const
{
    const Campaign& campaign = *game->campaign;
    const Unit& unit = *campaign.unit_map.item(at.x, at.y);
    PositionList candidates;
    // Only a commando going amphibious with no port beside it may start from the empty water next
    // to its own tile. With a port at hand it follows the same path as other units.
    if (amphibious && unit.id == commando &&
        !game->adjacent_resource_type(at, TileKind::land, ResourceIdConstants::port, 5, false)) {
        candidates = game->adjacent_empty_tile_list(at, TileKind::land, TileKind::water, true);
    } else {
        const std::shared_ptr<MapPosition> port =
            game->adjacent_resource_type_position(at, TileKind::land, ResourceIdConstants::port, 5, false);
        if (!port) return std::nullopt;
        // An empty port is itself the start tile. Only when a unit occupies it are the empty water
        // tiles around the port considered.
        if (!game->has_unit(*port)) return *port;
        candidates = game->adjacent_empty_tile_list(*port, TileKind::water, TileKind::water, true);
    }
    return qvk::first_boarding_tile(*game, unit, candidates);
}

// Asks, finds a start tile, takes payment, places the transport and then settles a surprise
// contact. A refusal or a missing start tile skips straight to the final reset and redraw. The
// selected tile must hold the land unit.
void MainWindow::put_to_sea(bool amphibious)
{
    Campaign& campaign = *game->campaign;
    const Options& options = *game->options;
    const MapPosition at = last_unit_position_selected;
    // A copy of the shared pointer, which keeps the unit alive for the war test below even after
    // the transport has taken its place on the map.
    const std::shared_ptr<Unit> land_unit = campaign.unit_map.item(at.x, at.y);
    const int32_t entry = amphibious ? MovementCostEntry::amphibious_transport : MovementCostEntry::transport;
    const std::string key = amphibious ? "#AMPHIBIOUS_TRANSPORT_UNIT" : "#TRANSPORT_UNIT";
    // The question is built from two texts with the cost between them; the same key with different
    // endings gives the title and both parts.
    const int32_t answer =
        show_question_message(localized_text(key + "="), "", "",
                              localized_text(key + "_TEXT_1=") + " " +
                                  std::to_string(qvk::movement_cost_in_mpp(*game->campaign, *land_unit, entry)) + " " +
                                  localized_text(key + "_TEXT_2="));
    track_menu_popped_up = false;
    // The start tile is looked for first: the player pays only when the transport is placed.
    const std::optional<MapPosition> start =
        answer == DialogResult::yes ? sea_transport_start(at, amphibious) : std::nullopt;
    if (start) {
        change_cursot_to_wait();
        draw_map_to_screen();
        pay_movement_cost(*game, *land_unit, entry);
        const std::string type_text = unit_type_text(*this).item(land_unit->id);
        const std::string name = land_unit->name.empty() ? type_text : land_unit->name + " " + type_text;
        // Declared outside the callback, because the contact is found during the embarkation but
        // acted on only after it is complete.
        std::shared_ptr<MapPosition> enemy_at;
        guarded_window(*this, "put_to_sea", [&] {
            // The callback holds the window's part of the embarkation: the replay record for email
            // and network games, the search for a hidden enemy and the drawing of the arrival.
            commit_embarkation(*game, at, *start, amphibious, name, [&] {
                if (options.email || options.network) {
                    auto record = std::make_shared<ReplayStruct>();
                    record->start_position = std::make_shared<MapPosition>(at);
                    record->end_position = std::make_shared<MapPosition>(*start);
                    record->type = amphibious ? ReplayAction::amphibious_embarkation : ReplayAction::embarkation;
                    replay_list.extend(record);
                }
                // The search asks for neighbours still under Fog::hidden, so it comes before the
                // animations of spotted enemies.
                const bool contact =
                    game->adjacent_hidden_unit(*start, TileKind::water, TileKind::land_and_water, Fog::hidden);
                if (contact)
                    enemy_at = game->adjacent_hidden_unit_position(*start, TileKind::water, TileKind::land_and_water,
                                                                   Fog::hidden);
                animate_spotted_enemy_units(*start);
                animate_spotted_enemy_resources(*start);
                verify_mirror_status_of_unit_map();
                draw_map_layers_on_map_surface();
                draw_map_entry_to_screen(*start);
            });
        });
        verify_mirror_status_of_unit_map();
        if (enemy_at) {
            const Unit& enemy = *campaign.unit_map.item(enemy_at->x, enemy_at->y);
            draw_map_layers_on_map_surface();
            draw_map_entry_to_screen(*start);
            draw_unit_selection_highlight_on_map_surface(*enemy_at);
            draw_map_to_screen();
            show_splash_message(2000, localized_text("#SURPRISE_ENEMY_CONTACT="), enemy.country_id);
            draw_map_to_screen();
            // The enemy attacks only if it is no transport, both countries are at war and its
            // expected losses do not exceed those it would cause: 3 against 3 leads to an attack,
            // 4 against 3 does not.
            const bool both_at_war =
                country_record(land_unit->country_id).is_at_war() && country_record(enemy.country_id).is_at_war();
            if (!unit_kinds::is_transport(enemy.id) && both_at_war &&
                game->calculate_estimated_attacker_losses(*enemy_at, *start, true, false) <=
                    game->calculate_estimated_defender_losses(*enemy_at, *start, true, false, true)) {
                // The hidden enemy is the attacker here and the new transport the defender, hence
                // the order of the positions.
                animate_unit_combat_and_tile_control_update(*enemy_at, *start,
                                                            {.hidden_enemy_contact = true, .defensive_fire = true});
                stop_unit_on(*game, *start);
            }
        }
        change_cursor_to_default();
    }
    // Also runs after a refusal, so the selection and its highlights do not stay behind.
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_mpp_text_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    start_unit_flashing();
}

} // namespace qvk
