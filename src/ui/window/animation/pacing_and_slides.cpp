// The engine's pauses, the explosion and the two slides: a sliding unit is drawn over the map from what the
// slide is given, the model only read.
#include "model/campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "model/unit.h"
#include "model/weather.h"
#include "rules/commits/combat_commit.h"
#include "rules/commits/replay_application.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"
#include "support/vorn_delay.h"
#include "support/weather_states.h"
#include "window/animation/animation_engine.h"
#include "window/animation/slide_steps.h"
#include "window/map_geometry.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

// A zero `steps` means the two tiles are not neighbours, and animate_slide draws nothing for it.
// Otherwise steps times (dx, dy) is the whole way in pixels: 8 steps of 16 make 128 sideways, 4
// steps of (16, 8) make 64 across and 32 down.
struct SlideStep {
    int32_t steps = 0;
    int32_t dx = 0;
    int32_t dy = 0;
};

// How a counter slides to a neighbour: 8 steps of 16 pixels sideways, 4 steps up, down or diagonally.
SlideStep slide_step(const MapPosition& from, const MapPosition& to)
{
    const int32_t ddx = to.x - from.x, ddy = to.y - from.y;
    if (ddx == 0 && ddy == -1) return {4, 0, -16};
    if (ddx == 0 && ddy == 1) return {4, 0, 16};
    if (ddx == 2 && ddy == 0) return {8, 16, 0};
    if (ddx == -2 && ddy == 0) return {8, -16, 0};
    // Straight up, down and two columns sideways are settled above, so only the adjacent columns
    // remain, and any other column offset ends as no slide.
    if (ddx != 1 && ddx != -1) return {};
    // An odd column sits half a tile lower than its even neighbours.
    const int32_t upper_row = from.x % 2 == 0 ? -1 : 0;
    const int32_t sx = ddx * 16;
    // From even column 4, row 5, the upper right neighbour is (5,4), so ddy is -1; from odd column
    // 5, row 5, it is (6,5), so ddy is 0. Both give {4, 16, -8}.
    if (ddy == upper_row) return {4, sx, -8};
    if (ddy == upper_row + 1) return {4, sx, 8};
    return {};
}

} // namespace

// The qualifier is needed: without it the name would resolve to this member, which would call
// itself without end.
void AnimationEngine::wait_milliseconds(int32_t milliseconds) { qvk::wait_milliseconds(milliseconds); }

bool AnimationEngine::viewer_sees(const MapPosition& p) const
{
    // The fog map is consulted only when both conditions hold; otherwise every tile counts as
    // seen. On the map, any state but hidden is enough.
    if (!seen_by_side_not_to_move() || !game->options->fog_of_war) return true;
    return game->campaign->ai_fog_of_war_map.item(p.x, p.y) != Fog::hidden;
}

// animate_slide compares the address of this result with the campaign's own map, so it must refer
// to that map and not to a copy.
const Map<Fog>& AnimationEngine::watching_fog_map() const { return fog_map_in_force(); }

int32_t AnimationEngine::sprite_row(const Unit& unit) const { return sprite_row(unit.country_id); }

int32_t AnimationEngine::sprite_row(int32_t country_id) const { return unit_sprite_row(*game, country_id); }

bool AnimationEngine::motorisable(const Unit& unit) { return unit_motorisable(unit); }

// Paints in layers, later ones over earlier ones: counter, picture, strength, levels, mode,
// weather. The tile p stays the slide's starting tile throughout; only (dx, dy) grows, so fog and
// weather are those of the start for the whole way.
void AnimationEngine::draw_moving_unit_to_buffer(const Unit& unit, const MapPosition& p, int32_t dx, int32_t dy,
                                                 UnitDrawing form, Fog fog)
{
    const bool minor_hq = unit.id == U::hq && is_minor_country_id(unit.country_id);
    draw_counter_to_buffer(unit, p.x, p.y, dx, dy);
    // With three-dimensional pictures the flag goes under the unit's picture, otherwise on top of
    // it, hence the two opposite tests around the sprite.
    if (three_d_units && minor_hq) draw_unit_flag_to_buffer(unit, p.x, p.y, dx, dy);
    int32_t sprite = unit.index;
    if (three_d_units && has(unit.edge_id, EdgeSet::faces_west))
        sprite = form == UnitDrawing::air_slide && unit.id == U::paratroops ? mirrored_flying_picture(unit.index)
                                                                            : mirrored_picture_number(unit.index);
    draw_sheet_sprite_to_buffer(unit_surface, unit_sprite_array, sprite, p.x, p.y, dx, dy, &unit);
    if (!three_d_units && minor_hq) draw_unit_flag_to_buffer(unit, p.x, p.y, dx, dy);
    if (unit_strength_values) draw_unit_strength_to_buffer(unit, p.x, p.y, dx, dy, fog);
    // An air slide shows the levels whatever the fog; the other forms need full view or a game
    // without fog of war.
    const bool levels_need_sight = form != UnitDrawing::air_slide;
    if (research_values && (!levels_need_sight || !game->options->fog_of_war || fog == Fog::full_view))
        draw_unit_level_to_buffer(unit, p.x, p.y, dx, dy);
    // A ground slide shows the mode only for a friendly unit outside a replay, while the other two
    // forms show it for every unit.
    if (form != UnitDrawing::slide || (game->friendly_unit(unit) && !playing_replay))
        draw_unit_mode_to_buffer(unit, p.x, p.y, dx, dy);
    const int zone = game->campaign->weather_map.item(p.x, p.y);
    // The index is checked before i_th is asked for the zone, so a tile without weather or with an
    // unknown zone gets no overlay.
    if (game->options->weather && zone != no_weather_zone && game->campaign->weather_zone_list.valid_index(zone)) {
        const Sky sky = game->campaign->weather_zone_list.i_th(zone)->secondary;
        if (foul_sky(sky))
            draw_sheet_sprite_to_buffer(weather_surface, weather_sprite_array, sky_index(sky), p.x, p.y, dx, dy);
    }
}

void AnimationEngine::animate_explosion(const MapPosition& position)
{
    guarded_window(*this, "animate_explosion", [&] {
        draw_map_surface_to_buffer();
        if (sound_effects && sound) sound->play_explosion_sound();
        // Frames count from 1, so the last one equals count(). Each pass repaints the bare tile
        // first, which wipes the previous frame; ten frames would take at least 200 ms.
        for (int32_t frame = 1; frame <= explosion_sprite_array.count(); ++frame) {
            wait_milliseconds(20);
            draw_map_entry_to_buffer(position.x, position.y, 0, 0);
            draw_sheet_sprite_to_buffer(explosion_surface, explosion_sprite_array, frame, position.x, position.y, 0, 0);
            draw_map_entry_to_screen_from_buffer(position, 0, 0);
        }
        // Takes the last frame off again, leaving the plain tile on screen.
        draw_map_entry_to_buffer(position.x, position.y, 0, 0);
        draw_map_entry_to_screen_from_buffer(position, 0, 0);
    });
}

void AnimationEngine::animate_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from, const MapPosition& to,
                                    int32_t extra_delay)
{
    guarded_window(*this, "animate_slide", [&] {
        const Map<Fog>& fog = watching_fog_map();
        const SlideStep step = slide_step(from, to);
        if (step.steps == 0) return;
        // A friend the slider passes over stays on `from`. The side to move has always seen the slider leave
        // such a tile as a tile left empty, its fog cleared (so its levels are not shown).
        const bool off_a_friend = game->campaign->unit_map.item(from.x, from.y) != nullptr;
        const Fog seen_in =
            off_a_friend && &fog == &game->campaign->fog_of_war_map ? Fog::unmarked : fog.item(from.x, from.y);
        // Fog hides a slide only in the computer's turn or a replay; in a player's own turn every
        // step is drawn.
        const bool hidden_watch = (ai_turn || playing_replay) && game->options->fog_of_war;
        int32_t ox = 0, oy = 0;
        for (int32_t i = 1; i <= step.steps; ++i) {
            wait_milliseconds(extra_delay + 3);
            // The map is restored at the old offset before the offset advances; the other way
            // round, the counter would leave a trail.
            draw_map_entry_to_buffer(from.x, from.y, ox, oy);
            ox += step.dx;
            oy += step.dy;
            // Both end tiles must be out of hiding. An unseen slide still waits and refreshes the
            // screen at each step, only without the counter.
            const bool visible =
                !hidden_watch || (fog.item(from.x, from.y) != Fog::hidden && fog.item(to.x, to.y) != Fog::hidden);
            if (visible) draw_moving_unit_to_buffer(*unit, from, ox, oy, UnitDrawing::slide, seen_in);
            draw_map_entry_to_screen_from_buffer(from, ox, oy);
        }
    });
}

void AnimationEngine::animate_air_unit_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from,
                                             const MapPosition& to)
{
    guarded_window(*this, "animate_air_unit_slide", [&] {
        // Equal tiles make no flight: the counter stays where it is.
        if (from == to) return;
        const MapView view = map_view();
        const Point f = tile_centre(view, from.x, from.y), t = tile_centre(view, to.x, to.y);
        const Fog seen_in = watching_fog_map().item(from.x, from.y);
        int32_t ox = 0, oy = 0;
        // No visibility test is made here, so a caller that wants a flight hidden must decide that
        // before calling.
        for (const SlideIncrement& step : air_slide_increments(t.x - f.x, t.y - f.y)) {
            wait_milliseconds(3);
            draw_map_entry_to_buffer(from.x, from.y, ox, oy);
            ox += step.dx;
            oy += step.dy;
            draw_moving_unit_to_buffer(*unit, from, ox, oy, UnitDrawing::air_slide, seen_in);
            draw_map_entry_to_screen_from_buffer(from, ox, oy);
        }
    });
}

// ---- what the engine's routines share ----

Country& AnimationEngine::country_record(int32_t country_id) const
{
    const auto& country = game->campaign->country_array;
    // An id outside the array and an empty slot inside it fail alike, so callers may use the
    // reference without a null check.
    if (!country.valid_index(country_id) || !country.item(country_id))
        throw Failure("no country " + std::to_string(country_id));
    return *country.item(country_id);
}

std::string AnimationEngine::unit_kind_text(int32_t kind) const { return window_text(unit_type_text_key(kind)); }

std::string AnimationEngine::resource_kind_text(int32_t kind) const
{
    return window_text(resource_type_text_key(kind));
}

std::string AnimationEngine::country_name(int32_t country_id) const
{
    return window_text(country_text_key(country_id));
}

std::string AnimationEngine::unit_label(const Unit& unit) const
{
    const std::string kind = unit_kind_text(unit.id);
    // A unit named "1st" of kind "Corps" reads "1st Corps"; an unnamed one reads just "Corps".
    return unit.name.empty() ? kind : unit.name + " " + kind;
}

std::string AnimationEngine::year_tag() const { return battle_honours_year(*game->campaign); }

int32_t AnimationEngine::flag_country(const Tile& tile) const
{
    return game->occupied_tile(tile) ? tile.control_id : tile.country_id;
}

bool AnimationEngine::recording() const
{
    const Options& o = *game->options;
    // Games by e-mail or network record in every turn, a game against the computer only while the
    // computer moves, and any other game not at all.
    return o.email || o.network || (o.ai && ai_turn);
}

} // namespace qvk
