// What the viewer sees of the map outside moves and attacks: spotted enemies, a submarine's dive, the
// flashing of units that can still act and scrolling at the screen's edges.
#include <algorithm>

#include "model/campaign.h"
#include "model/engineers.h"
#include "model/unit.h"
#include "platform/keys.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "rules/commits/attack_commit.h"
#include "rules/commits/spotting_commit.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/options.h"
#include "window/animation/animation_engine.h"

namespace qvk {

// Shows changes on the map that come from neither a move nor an attack. The spotting and dive
// methods leave the work to a rules function and redraw only if it reports a change. Flashing and
// scrolling do one step per call from the current map offsets, so they have to be called again and
// again to go on. All run inside guarded_window under their own name.
void AnimationEngine::animate_spotted_enemy_units(const MapPosition& position)
{
    guarded_window(*this, "animate_spotted_enemy_units", [&] {
        if (!spot_enemy_units(*game, position)) return;
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    });
}

void AnimationEngine::animate_spotted_enemy_resources(const MapPosition& position)
{
    guarded_window(*this, "animate_spotted_enemy_resources", [&] {
        if (!spot_enemy_resources(*game, position)) return;
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    });
}

void AnimationEngine::animate_submarine_dive_and_move(const MapPosition& /*attacker_position*/,
                                                      const MapPosition& submarine_position)
{
    guarded_window(*this, "animate_submarine_dive_and_move", [&] {
        // The last argument is true only if the AI option is on and the AI is moving. The
        // attacker's position plays no part.
        if (!dive_submarine(*game, replay_list, submarine_position, game->options->ai && ai_turn)) return;
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    });
}

void AnimationEngine::animate_unit_flashing()
{
    guarded_window(*this, "animate_unit_flashing", [&] {
        // Clamped to the map, so that unit_map is not read past its end: offset 90 with 20 visible
        // columns on a map 100 wide gives min(109, 99) = 99.
        const int32_t last_x = std::min(map_offset_x + max_visible_horizontal_tiles() - 1, map_width - 1);
        const int32_t last_y = std::min(map_offset_y + max_visible_vertical_tiles() - 1, map_height - 1);
        // Before the timer has elapsed nothing is drawn and the phase is not switched.
        if (!unit_flash_timer.started || !unit_flash_timer.has_elapsed()) return;
        // A fresh copy of the map without markers. In the off phase it goes to the screen as it
        // is, and that is what makes the markers vanish.
        draw_map_surface_to_buffer();
        const Campaign& c = *game->campaign;
        for (int32_t x = map_offset_x; x <= last_x; ++x) {
            for (int32_t y = map_offset_y; y <= last_y; ++y) {
                // Odd columns hang half a tile lower, so their last row is cut off by the view.
                if (y == last_y && x % 2 != 0) continue;
                const Unit* unit = c.unit_map.item(x, y).get();
                if (!unit || !active_units_flashing) continue;
                const bool own = c.axis_turn ? game->axis_unit(*unit) : game->allied_unit(*unit);
                const auto* engineers = dynamic_cast<const Engineers*>(unit);
                // Either action points or strikes left are enough. Engineers with a fortification
                // start date are not marked even then.
                if (own && (unit->action_points != 0 || unit->strikes != 0) &&
                    !(engineers && engineers->fortification_start_date))
                    draw_unit_activation_to_buffer(x, y);
            }
        }
        draw_map_to_screen_from_buffer();
        // Switched once per elapsed timer, after drawing, so that marked and unmarked pictures
        // alternate.
        active_units_flashing = !active_units_flashing;
    });
}

void AnimationEngine::animate_scroll(bool keys)
{
    guarded_window(*this, "animate_scroll", [&] {
        if (track_menu_popped_up) return;
        const int32_t old_x = map_offset_x, old_y = map_offset_y;
        const Point mouse = cursor_position();
        // A negative key state means that the key is held down. With keys false only the mouse at
        // a screen edge scrolls.
        auto down = [&](int key) { return keys && key_state(key) < 0; };
        std::optional<MapPosition> text_at;
        bool stepped = false;
        // One direction per call, tried in the order left, right, up, down. A mouse at the left
        // edge ends the chain even when the map cannot go further left.
        if (mouse.x == 0 || down(VirtualKey::left)) {
            if (map_offset_x > 0) {
                // Two columns at a time, so that an even offset stays even and the half-tile
                // stagger of the columns keeps its place on the screen. Rows have no stagger and
                // move by one.
                map_offset_x -= 2;
                text_at = MapPosition(map_offset_x, last_map_position.y);
                stepped = true;
            }
        } else if (mouse.x == screen_width() - 1 || down(VirtualKey::right)) {
            // Stops when the rest of the map just fills the view: width 100, offset 80 and 20
            // visible columns leave 20, which is not more than 20.
            if (map_width - map_offset_x > max_visible_horizontal_tiles()) {
                map_offset_x += 2;
                text_at = MapPosition(map_offset_x + last_map_x_before_scroll, last_map_position.y);
                stepped = true;
            }
        } else if (mouse.y == 0 || down(VirtualKey::up)) {
            if (map_offset_y > 0) {
                map_offset_y -= 1;
                text_at = MapPosition(last_map_position.x, map_offset_y);
                stepped = true;
            }
        } else if (mouse.y == screen_height() - 1 || down(VirtualKey::down)) {
            if (map_height - map_offset_y > max_visible_vertical_tiles()) {
                map_offset_y += 1;
                text_at = MapPosition(last_map_position.x, map_offset_y + last_map_y_before_scroll);
                stepped = true;
            }
        }
        if (stepped) {
            draw_map_layers_on_map_surface();
            // text_at is set wherever stepped is. Its sum of offset and remembered column or row
            // can lie beyond the map, where there is no position to name.
            if (text_at->x < map_width && text_at->y < map_height)
                draw_map_position_text_to_screen(text_at->x, text_at->y);
            draw_map_to_screen();
        }
        if (map_offset_x != old_x || map_offset_y != old_y) {
            // The planned path is not part of the map layers just redrawn, so it is laid over them
            // again in the buffer at the new offset.
            if (!unit_controlled_movement_list.is_empty() && !unit_moved) {
                draw_map_surface_to_buffer();
                draw_unit_controlled_movement_path_to_buffer();
                draw_map_to_screen_from_buffer();
            }
            draw_mini_map_to_screen();
            draw_scroll_box_to_screen(map_offset_x, map_offset_y);
        }
    });
}

} // namespace qvk
