// A move on the map: a land or naval unit slides tile by tile along its path, an air unit flies straight.
#include "model/campaign.h"
#include "model/unit.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"
#include "window/animation/animation_engine.h"

namespace qvk {

namespace {
using U = UnitIdConstants;
}

// Lifts the unit off its first tile, walks it along the path in pairs of neighbouring entries and
// sets it down on the last. The changes to the map run in a fast replay too, which leaves out the
// slides, the sound and the first pause.
void AnimationEngine::animate_unit_movement(const PositionList& path, std::optional<MapPosition> sound_position)
{
    guarded_window(*this, "animate_unit_movement", [&] {
        // Must come before first() and last() are dereferenced.
        if (path.is_empty()) return;
        const MapPosition start = *path.first();
        const MapPosition last = *path.last();
        // The shared pointer keeps the unit alive between its removal from the start tile and its
        // placing at the end.
        std::shared_ptr<Unit> unit = game->campaign->unit_map.item(start.x, start.y);
        if (!unit) return;
        const Map<Fog>& fog = watching_fog_map();
        const int32_t row = sprite_row(*unit);

        // A long move of a unit with lorries shows its motorised picture.
        int32_t extra_delay = 0;
        bool motorised = false;
        // The path counts its start tile, so more than 2 entries means at least two steps.
        if (three_d_units && path.count() > 2) {
            const bool kind_a = ((unit->id == U::corps || unit->id == U::engineers) && unit->level_3 > 0) ||
                                ((unit->id >= U::anti_tank && unit->id <= U::rockets) && unit->level_2 > 0);
            const bool kind_b = unit->id == U::army && unit->level_3 > 0;
            if (kind_a || kind_b) {
                // Kind a takes the row's picture unit_pictures_per_row - 2 and kind b the one
                // after it, unit_pictures_per_row - 1.
                unit->set_index(unit_picture(row, unit_pictures_per_row - (kind_a ? 2 : 1)));
                extra_delay = 5;
                motorised = true;
                draw_map_layers_on_map_surface();
                draw_map_to_screen();
                if (!fast_replay()) wait_milliseconds(250);
            }
        }

        const MapPosition heard_at = sound_position.value_or(last);
        // With fog on, a move in the computer's turn or in a replay is heard only if
        // ai_fog_of_war_map does not hide the tile asked about: sound_position if given, else the
        // last tile.
        const bool heard = !game->options->fog_of_war || !(ai_turn || playing_replay) ||
                           game->campaign->ai_fog_of_war_map.item(heard_at.x, heard_at.y) != Fog::hidden;
        if (sound_effects && heard && !fast_replay() && sound) sound->play_movement_sound(*unit, motorised);

        // The unit leaves the map before the layers are redrawn, so the picture copied to the
        // buffer shows the start tile without it.
        remove_unit_and_update_fog_of_war_map(start);
        draw_map_layers_on_map_surface();
        draw_map_surface_to_buffer();

        UnitMapWalk walk(*game, unit);
        // i_th counts from 1: three tiles give the pairs 1-2 and 2-3. A path of one tile gives
        // none, and the unit is put back where it stood.
        for (int32_t i = 2; i <= path.count(); ++i) {
            const MapPosition previous = *path.i_th(i - 1);
            const MapPosition current = *path.i_th(i);
            walk.leave(previous);
            walk.pass_over(current);
            if (!fast_replay()) animate_slide(unit, previous, current, extra_delay);
            walk.arrive(current);
        }
        add_unit_and_update_fog_of_war_map(unit, last);

        // Depends on the unit, not on whether the long-move picture was taken, and these waits
        // hold in a fast replay too.
        if (motorisable(*unit)) {
            wait_milliseconds(200);
            unit->set_index(unit_kind_picture(row, unit->id));
            draw_map_entry_to_buffer(last.x, last.y, 0, 0);
            if (!game->options->fog_of_war || fog.item(last.x, last.y) != Fog::hidden)
                draw_moving_unit_to_buffer(*unit, last, 0, 0, UnitDrawing::last_redraw, fog);
            wait_milliseconds(100);
            draw_map_to_screen_from_buffer();
        }
    });
}

void AnimationEngine::animate_air_unit_movement(const MapPosition& from, const MapPosition& to)
{
    guarded_window(*this, "animate_air_unit_movement", [&] {
        std::shared_ptr<Unit> unit = game->campaign->unit_map.item(from.x, from.y);
        if (!unit) return;
        const bool paratroops = unit->id == U::paratroops;
        if (three_d_units && paratroops) unit->set_index(unit_picture(sprite_row(*unit), unit_pictures_per_row));
        draw_map_layers_on_map_surface();
        draw_map_entry_to_screen(from);
        if (!fast_replay()) wait_milliseconds(250);
        const bool heard = !game->options->fog_of_war || !(ai_turn || playing_replay) ||
                           game->campaign->ai_fog_of_war_map.item(from.x, from.y) != Fog::hidden;
        if (sound_effects && heard && !fast_replay() && sound) sound->play_movement_sound(*unit, paratroops);
        UnitMapWalk(*game, unit).leave(from);
        draw_map_layers_on_map_surface();
        draw_map_surface_to_buffer();
        if (!fast_replay()) animate_air_unit_slide(unit, from, to);
        add_unit_and_update_fog_of_war_map(unit, to);
        // When both tiles are the same, the removal would take away the unit just set down.
        if (!(from == to)) remove_unit_and_update_fog_of_war_map(from);
    });
}

} // namespace qvk
