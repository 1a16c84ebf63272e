// A land or naval unit's move along its path, the view showing each slide.
#include "rules/commits/unit_movement.h"

#include "model/campaign.h"
#include "model/unit.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/replay_application.h"
#include "rules/commits/replay_view.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/fog_states.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

void animate_unit_movement(Game& game, ReplayView& view, const PositionList& path,
                           std::optional<MapPosition> sound_position)
{
    // The early returns inside leave only this lambda, so an empty path or an empty start tile
    // ends the move with nothing changed.
    guarded_engine("animate_unit_movement", [&] {
        using U = UnitIdConstants;
        if (path.is_empty()) return;
        const MapPosition start = *path.first();
        const MapPosition last = *path.last();
        std::shared_ptr<Unit> unit = game.campaign->unit_map.item(start.x, start.y);
        if (!unit) return;
        // Kept for the whole move: the motorised picture and the one restored at the end come from
        // the same row.
        const int32_t row = unit_sprite_row(game, unit->country_id);

        // A long move of a unit with lorries shows its motorised picture.
        int32_t extra_delay = 0;
        bool motorised = false;
        // The count includes the start tile, so more than 2 means at least two steps.
        if (view.replay_three_d_units() && path.count() > 2) {
            // The range test covers every id from anti_tank to rockets, so it depends on how those
            // ids are numbered. These kinds use the last but one picture of the row, armies the
            // last.
            const bool kind_a = ((unit->id == U::corps || unit->id == U::engineers) && unit->level_3 > 0) ||
                                ((unit->id >= U::anti_tank && unit->id <= U::rockets) && unit->level_2 > 0);
            const bool kind_b = unit->id == U::army && unit->level_3 > 0;
            if (kind_a || kind_b) {
                unit->set_index(unit_picture(row, unit_pictures_per_row - (kind_a ? 2 : 1)));
                extra_delay = 5;
                motorised = true;
                // Redraws and pauses while the unit still stands on its start tile, so the new
                // picture is seen before the slide.
                view.replay_map_drawn();
                view.replay_wait(250);
            }
        }

        // The side that watches the computer or a replay hears only what it may see.
        const MapPosition heard_at = sound_position.value_or(last);
        // With fog on, only moves in a computer turn or a replay are tested against the fog map;
        // at any other time the move is heard.
        const bool heard = !game.options->fog_of_war || !(view.replay_in_computer_turn() || view.replay_playing()) ||
                           game.campaign->ai_fog_of_war_map.item(heard_at.x, heard_at.y) != Fog::hidden;
        if (heard) view.replay_movement_sound(*unit, motorised);

        // The local shared pointer keeps the unit alive while it is off the map.
        remove_unit_and_clear_fog(game, start);
        view.replay_slides_begun();

        UnitMapWalk walk(game, unit);
        // Positions count from 1, so a path of three tiles makes two slides, and a path of one
        // tile makes none and puts the unit back where it stood.
        for (int32_t i = 2; i <= path.count(); ++i) {
            const MapPosition previous = *path.i_th(i - 1);
            const MapPosition current = *path.i_th(i);
            // The walk leaves the old tile and passes over the new one before the slide is drawn,
            // and arrives only after it; the view draws in between and depends on that order.
            walk.leave(previous);
            walk.pass_over(current);
            view.replay_slide(unit, previous, current, extra_delay);
            walk.arrive(current);
        }
        place_unit_and_update_fog(game, unit, last);

        // The unit's own picture again.
        if (unit_motorisable(*unit)) {
            // Done for every motorisable unit, even when the move was too short to change its
            // picture.
            unit->set_index(unit_kind_picture(row, unit->id));
            view.replay_unit_redrawn(*unit, last);
        }
    });
}

void fly_unit(Game& game, const MapPosition& from, const MapPosition& to, bool three_d_units,
              const std::function<void(const Unit&)>& taking_off,
              const std::function<void(const std::shared_ptr<Unit>&)>& flying)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(from.x, from.y);
    if (!unit) return;
    // Changed before `taking_off`, so that callback already gets the unit with its flying picture.
    if (three_d_units && unit->id == UnitIdConstants::paratroops)
        unit->set_index(unit_picture(unit_sprite_row(game, unit->country_id), unit_pictures_per_row));
    taking_off(*unit);
    // Takes the unit off without the fog step, which waits until it has landed.
    game.remove_unit(from);
    flying(unit);
    place_unit_and_update_fog(game, unit, to);
    // On a flight back to its own tile, clearing `from` would remove the unit just placed.
    if (!(from == to)) remove_unit_and_clear_fog(game, from);
}

} // namespace qvk
