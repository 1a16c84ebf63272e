// A move on the map: a land or naval unit slides tile by tile along its path, an air unit flies straight.
#include "model/campaign.h"
#include "model/unit.h"
#include "rules/commits/unit_movement.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/unit_ids.h"
#include "window/animation/animation_engine.h"

namespace qvk {

namespace {
using U = UnitIdConstants;
}

void AnimationEngine::animate_unit_movement(const PositionList& path, std::optional<MapPosition> sound_position)
{
    // The bare name would find this member, so qvk:: picks the core's routine, which gets the
    // engine to show the move with.
    guarded_window(*this, "animate_unit_movement",
                   [&] { qvk::animate_unit_movement(*game, *this, path, sound_position); });
}

void AnimationEngine::replay_slides_begun()
{
    // The layers come first, because the buffer is filled from the map surface.
    draw_map_layers_on_map_surface();
    draw_map_surface_to_buffer();
}

void AnimationEngine::replay_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from, const MapPosition& to,
                                   int32_t extra_delay)
{
    // In a fast replay nothing is drawn and no time passes here.
    if (!fast_replay()) animate_slide(unit, from, to, extra_delay);
}

void AnimationEngine::replay_unit_redrawn(const Unit& unit, const MapPosition& p)
{
    const Map<Fog>& fog = watching_fog_map();
    wait_milliseconds(200);
    draw_map_entry_to_buffer(p.x, p.y, 0, 0);
    // With fog on, a hidden tile has its map entry drawn afresh but not the unit, so the redraw
    // does not give the unit away.
    if (!game->options->fog_of_war || fog.item(p.x, p.y) != Fog::hidden)
        draw_moving_unit_to_buffer(unit, p, 0, 0, UnitDrawing::last_redraw, fog.item(p.x, p.y));
    wait_milliseconds(100);
    draw_map_to_screen_from_buffer();
}

// Hands the shown parts of the flight to fly_unit as two callbacks: taking_off shows the start
// tile, pauses and plays the sound, flying redraws the map into the buffer and slides the unit
// across it.
void AnimationEngine::animate_air_unit_movement(const MapPosition& from, const MapPosition& to)
{
    guarded_window(*this, "animate_air_unit_movement", [&] {
        auto taking_off = [&](const Unit& unit) {
            draw_map_layers_on_map_surface();
            draw_map_entry_to_screen(from);
            if (!fast_replay()) wait_milliseconds(250);
            // Judged at the start tile: with fog on, a flight in the computer's turn or a replay
            // is silent if ai_fog_of_war_map hides that tile.
            const bool heard = !game->options->fog_of_war || !(ai_turn || playing_replay) ||
                               game->campaign->ai_fog_of_war_map.item(from.x, from.y) != Fog::hidden;
            if (sound_effects && heard && !fast_replay() && sound)
                sound->play_movement_sound(unit, unit.id == U::paratroops);
        };
        auto flying = [&](const std::shared_ptr<Unit>& unit) {
            draw_map_layers_on_map_surface();
            draw_map_surface_to_buffer();
            if (!fast_replay()) animate_air_unit_slide(unit, from, to);
        };
        fly_unit(*game, from, to, three_d_units, taking_off, flying);
    });
}

} // namespace qvk
