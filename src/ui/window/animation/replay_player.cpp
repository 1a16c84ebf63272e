// The replay of a recorded turn: the walk over its records, each applied to the game by the core
// (rules/commits/replay_application.h), and what the engine shows of them as the replay's view.
#include "model/campaign.h"
#include "model/unit.h"
#include "rules/commits/replay_application.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "window/animation/animation_engine.h"

namespace qvk {

namespace {

// Where no attacker is being shown.
const MapPosition no_position{-1, -1};

} // namespace

// Runs a recorded turn through play_replay_list, which receives this engine as the view to show
// the records on. The replay_* methods draw, wait and play sounds, and most return early while
// fast_replay() holds, so a fast replay skips the show but not the changes to the game. The view
// state they share is the map offsets, which centring moves and near_view_edge reads, and
// last_unit_position_selected. Drawing goes to the map surface or the buffer first and reaches the
// screen in a second call, so the order of the calls within a method matters.
void AnimationEngine::animate_replay_list()
{
    guarded_window(*this, "animate_replay_list", [&] {
        animating_replay = true;
        replay_working_text = ".";
        // refuse_record only appends, so the list is emptied here to hold the refusals of this run
        // alone.
        replay_refusals.wipe_out();
        play_replay_list(*game, replay_list, *this, [&] {
            const Options& o = *game->options;
            // Progress dots are for games with neither an AI nor a network opponent. The text
            // grows by one dot per call up to six; the seventh makes the size 7, which is over 6,
            // and it starts again at one.
            if (!o.ai && !o.network) {
                replay_working_text += ".";
                if (replay_working_text.size() > 6) replay_working_text = ".";
                draw_working_text_to_screen(replay_working_text);
            }
            // Outside the test above, so AI and network games get the wait cursor too.
            change_cursot_to_wait();
        });
        animating_replay = false;
    });
}

// The same line goes to replay_refusals and to the log. Nothing here stops the walk.
void AnimationEngine::refuse_record(int32_t cursor, const std::string& reason)
{
    const std::string line = "record " + std::to_string(cursor) + ": " + reason;
    replay_refusals.extend(line);
    log_error_and_report("animate_replay_list", "refused " + line);
}

// ---- the replay's view ----

void AnimationEngine::pause()
{
    if (!fast_replay()) wait_milliseconds(300);
}

void AnimationEngine::replay_wait(int32_t milliseconds)
{
    if (!fast_replay()) wait_milliseconds(milliseconds);
}

void AnimationEngine::replay_layers()
{
    if (!fast_replay()) draw_map_layers_on_map_surface();
}

void AnimationEngine::replay_screen()
{
    if (!fast_replay()) draw_map_to_screen();
}

// True within two tiles of a border of the view, and for positions outside it. With map_offset_x
// 10 and 20 visible columns the view spans 10 to 29, and x counts as near the edge up to 11 and
// from 28 on.
bool AnimationEngine::near_view_edge(const MapPosition& p) const
{
    return p.x <= map_offset_x + 1 || p.x >= map_offset_x + max_visible_horizontal_tiles() - 2 ||
           p.y <= map_offset_y + 1 || p.y >= map_offset_y + max_visible_vertical_tiles() - 2;
}

void AnimationEngine::replay_centre(const MapPosition& p, bool paced_centring)
{
    // A position well inside the view costs neither a scroll nor a pause.
    if (!near_view_edge(p)) return;
    // With paced_centring false the view moves even in a fast replay; with true it stays put
    // there. pause() tests fast_replay() itself.
    if (!paced_centring || !fast_replay()) center_map_on_map_position(p, true);
    pause();
}

void AnimationEngine::replay_highlight(const MapPosition& p)
{
    if (fast_replay()) return;
    draw_unit_selection_highlight_on_map_surface(p);
    draw_map_to_screen();
    wait_milliseconds(300);
}

// Same picture as replay_highlight but without the wait, so that a caller can put a sound or
// message straight after it.
void AnimationEngine::replay_mark(const MapPosition& p)
{
    if (fast_replay()) return;
    draw_unit_selection_highlight_on_map_surface(p);
    draw_map_to_screen();
}

void AnimationEngine::replay_redraw()
{
    if (fast_replay()) return;
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
}

void AnimationEngine::replay_cursor(const std::optional<MapPosition>& from, const MapPosition& p)
{
    if (fast_replay()) return;
    draw_target_cursor_on_map_surface(from, p);
    draw_map_to_screen();
}

void AnimationEngine::replay_target(const MapPosition& p)
{
    if (fast_replay()) return;
    // The cursor goes on a copy in the buffer, so the map surface keeps no trace of it, unlike in
    // replay_cursor.
    draw_map_surface_to_buffer();
    draw_target_cursor_to_buffer(p);
    draw_map_to_screen_from_buffer();
    wait_milliseconds(300);
}

void AnimationEngine::replay_select(const std::optional<MapPosition>& p)
{
    // An empty position clears the selection by storing (-1, -1).
    last_unit_position_selected = p.value_or(no_position);
}

void AnimationEngine::replay_revealed()
{
    if (fast_replay()) return;
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    wait_milliseconds(300);
}

// Draws in a fast replay as well, which is what sets it apart from replay_redraw.
void AnimationEngine::replay_map_drawn()
{
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
}

void AnimationEngine::replay_placement(const MapPosition& p)
{
    if (!near_view_edge(p) || fast_replay()) return;
    center_map_on_map_position(p, true);
    pause();
    // Tested only after the centring, because that moves the offsets used here.
    const bool in_view = p.x >= map_offset_x && p.x <= map_offset_x + max_visible_horizontal_tiles() - 1 &&
                         p.y >= map_offset_y && p.y <= map_offset_y + max_visible_vertical_tiles() - 1;
    // Odd columns sit half a tile lower, so their tile in the last visible row is cut off. With
    // map_offset_y 5 and 12 visible rows that row is 16: (7, 16) is skipped and (8, 16) is drawn.
    const bool hidden_half = p.x % 2 != 0 && p.y == map_offset_y + max_visible_vertical_tiles() - 1;
    if (in_view && !hidden_half) {
        draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 1, p.x, p.y);
        draw_map_entry_to_screen(p);
        wait_milliseconds(100);
    }
}

void AnimationEngine::replay_explosion(const MapPosition& p)
{
    if (!fast_replay()) animate_explosion(p);
}

void AnimationEngine::replay_evaded(const MapPosition& p)
{
    if (!fast_replay()) show_evaded_damage(p);
}

void AnimationEngine::replay_splash(const std::string& text, int32_t country_id)
{
    if (!fast_replay()) show_splash_message(1500, text, country_id);
}

// Returns whether a sound was started. The kinds for interceptors, escorts, air fleets, tactical
// bombers and bombers dereference unit, so it must not be null for them; the others ignore it.
bool AnimationEngine::replay_sound(ReplaySound kind, const Unit* unit)
{
    if (fast_replay() || !sound_effects || !sound) return false;
    switch (kind) {
    case ReplaySound::submarine_dives: sound->play_sub_dives_sound(); break;
    case ReplaySound::interceptors: sound->play_interceptors_sound(*unit); break;
    case ReplaySound::escorts: sound->play_escorts_sound(*unit); break;
    case ReplaySound::artillery_fire: sound->play_artillery_attack1_sound(); break;
    case ReplaySound::anti_air_fire: sound->play_anti_air_attack_sound(); break;
    case ReplaySound::war: sound->play_war_sound(); break;
    case ReplaySound::landing_casualties: sound->play_landing_casualty_sound(); break;
    case ReplaySound::paratroops_deployment: sound->play_paratroops_deployment_sound(); break;
    case ReplaySound::paratroops_transport: sound->play_paratroops_transport_sound(); break;
    case ReplaySound::operational_move: sound->play_operational_movement_sound(); break;
    case ReplaySound::air_fleet_move: sound->play_air_fleet_movement_sound(*unit); break;
    case ReplaySound::tactical_bomber_move: sound->play_tactical_bomber_movement_sound(*unit); break;
    case ReplaySound::bomber_move: sound->play_bomber_movement_sound(*unit); break;
    case ReplaySound::fortification_destroyed: sound->play_fortification_destroyed_sound(); break;
    }
    return true;
}

bool AnimationEngine::replay_attack_sound(const Unit& attacker, int32_t defender_kind)
{
    if (fast_replay() || !sound_effects || !sound) return false;
    sound->play_attack_sound(attacker.id, defender_kind, attacker);
    return true;
}

void AnimationEngine::replay_movement_sound(const Unit& unit, bool motorised)
{
    if (!fast_replay() && sound_effects && sound) sound->play_movement_sound(unit, motorised);
}

void AnimationEngine::replay_air_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from,
                                       const MapPosition& to, bool seen)
{
    if (fast_replay()) return;
    draw_map_layers_on_map_surface();
    // The buffer is filled from the fresh map surface before the slide starts. An unseen flight
    // still refreshes both but moves nothing on the screen.
    draw_map_surface_to_buffer();
    if (seen) animate_air_unit_slide(unit, from, to);
}

} // namespace qvk
