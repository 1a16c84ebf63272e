// What the player or the computer acts on: the selected unit drawn again over its highlight with the marks
// that relate it to the selection, the selected resource, and the attack cursor with its line from the
// attacker.
#include "model/hq.h"
#include "model/unit_kinds.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "window/game_draw_window.h"

namespace qvk {

using U = UnitIdConstants;

// Draws the unit on tile p and then its marks and values, each step over the ones before, so the
// order of calls is the order of layers. to_buffer picks the target surface for all of them.
// selected_hq and escort may be null, which only drops the marks that depend on them.
void GameDrawWindow::draw_unit_stack(const Unit& u, const MapPosition& p, bool to_buffer, bool cursor_column,
                                     const Hq* selected_hq, const Unit* escort, const Map<Fog>& fog)
{
    const int32_t x = p.x, y = p.y;
    const Options& options = *game->options;
    const bool minor_hq = u.id == U::hq && is_minor_country_id(u.country_id);
    auto sprite = [&](const SurfacePtr& s, const SpriteArray& a, int32_t n) {
        if (to_buffer)
            draw_sheet_sprite_to_buffer(s, a, n, x, y, 0, 0, &u);
        else
            draw_sheet_sprite_on_map_surface(s, a, n, x, y);
    };
    auto flag = [&] { to_buffer ? draw_unit_flag_to_buffer(u, x, y, 0, 0) : draw_unit_flag_on_map_surface(x, y); };
    // The flag of a minor country's HQ goes under the picture in the 3-D set and over it in the
    // flat one.
    if (three_d_units && minor_hq) flag();
    const int32_t n = unit_picture_number(u);
    sprite(unit_surface, unit_sprite_array, n);
    if (!three_d_units && minor_hq) flag();

    // The two picture sets number their marks differently. The 3-D sheet has a silhouette for each
    // unit picture, in groups 360 apart: picture 17 in group 2 is 17 + 720 = 737. The flat set
    // uses the one number in military for every unit.
    auto mark = [&](int32_t group, int32_t military) {
        sprite(unit_silhouettes_surface, unit_silhouettes_sprite_array, three_d_units ? n + 360 * group : military);
    };
    const bool friendly_hq = hq_attachment_highlights && selected_hq && game->friendly_unit(*selected_hq);
    // Marks a unit that the selected fighters can reach: p needs an edge in air_fleet_range_list
    // no heavier than their strike range, and clear weather over it. Without combat_target_info
    // there is no mark.
    auto escort_mark = [&] {
        const MapEdge* edge = escort_range_highlights && escort ? edge_to(air_fleet_range_list, p) : nullptr;
        if (edge && escort->combat_target_info && edge->weight <= float(escort->combat_target_info->strike_range()) &&
            clear_weather_at(x, y))
            mark(2, 3);
    };
    auto weather = [&] {
        const Weather* w = weather_zone_at(x, y);
        if (options.weather && w && foul_sky(w->secondary))
            sprite(weather_surface, weather_sprite_array, sky_index(w->secondary));
    };
    auto strength = [&] {
        if (unit_strength_values)
            to_buffer ? draw_unit_strength_to_buffer(u, x, y, 0, 0, fog_map_in_force().item(x, y))
                      : draw_unit_strength_on_map_surface(x, y);
    };
    // Under fog of war the level shows only on tiles in full view.
    auto level = [&] {
        if (research_values && (!options.fog_of_war || fog.item(x, y) == Fog::full_view))
            to_buffer ? draw_unit_level_to_buffer(u, x, y, 0, 0) : draw_unit_level_on_map_surface(x, y);
    };
    // The mode is shown for friendly units only; each caller adds its own condition, full view for
    // the cursor and no replay for the highlight.
    auto mode = [&](bool allowed) {
        if (game->friendly_unit(u) && allowed)
            to_buffer ? draw_unit_mode_to_buffer(u, x, y, 0, 0) : draw_unit_mode_on_map_surface(x, y);
    };
    // Under the target cursor the weather comes last and lies over the marks and values. For the
    // highlight below it comes first, so they stay on top of it. The HQ marks belong to the
    // highlight alone.
    if (cursor_column) {
        escort_mark();
        strength();
        level();
        mode(!options.fog_of_war || fog.item(x, y) == Fog::full_view);
        weather();
        return;
    }
    weather();
    // An attached unit and one merely within attachment range get different marks, and a unit in
    // both lists gets both. The range mark also needs the HQ's mode to be other than 0.
    if (friendly_hq && position_listed(selected_hq->attached_unit_list, p)) mark(0, 1);
    if (friendly_hq && selected_hq->mode != 0 && position_listed(selected_hq->attachment_range_list, p)) mark(3, 4);
    escort_mark();
    strength();
    level();
    mode(!playing_replay);
}

void GameDrawWindow::draw_unit_selection_highlight_on_map_surface(const MapPosition& p)
{
    guarded_window(*this, "draw_unit_selection_highlight_on_map_surface", [&] {
        const Map<Fog>& fog = fog_map_in_force();
        const Unit* selected = nullptr;
        // p need not be the selected tile: the selected unit only supplies the HQ or fighters that
        // the marks on p refer to. In a replay there is none, so those marks are left out.
        if (!playing_replay && unit_position_selected) {
            const MapPosition s = selected_position();
            selected = unit_at(s.x, s.y);
        }
        const auto* hq = dynamic_cast<const Hq*>(selected);
        const Unit* escort = selected && unit_kinds::has_fighters(selected->id) ? selected : nullptr;
        if (!on_view(map_view(), p.x, p.y)) return;
        const Unit* u = unit_at(p.x, p.y);
        if (!u) return;
        // The highlight covers what was on the tile, so the unit has to be drawn again after it.
        draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 1, p.x, p.y);
        draw_unit_stack(*u, p, false, false, hq, escort, fog);
    });
}

void GameDrawWindow::draw_resource_selection_highlight_on_map_surface(const MapPosition& p)
{
    guarded_window(*this, "draw_resource_selection_highlight_on_map_surface", [&] {
        if (on_view(map_view(), p.x, p.y))
            draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 3, p.x, p.y);
    });
}

// Draws the line from the attacker, then the cursor: sprite 4 goes under a unit that is drawn
// again over it, sprite 5 is laid on top and ends the work.
void GameDrawWindow::draw_target_cursor(bool to_buffer, const std::optional<MapPosition>& attacker_position,
                                        const MapPosition& p)
{
    const Map<Fog>& fog = fog_map_in_force();
    const Options& options = *game->options;
    const Unit* attacker = attacker_position ? unit_at(attacker_position->x, attacker_position->y) : nullptr;
    const Unit* escort = attacker && unit_kinds::has_fighters(attacker->id) && !playing_replay ? attacker : nullptr;
    if (lost_surfaces()) return;
    const MapView view = map_view();
    // Comes before the cursor so that the sprite covers the line's end. The view checks come
    // later, so the line is drawn even towards a target out of view.
    if (attacker_position)
        with_surface_dc(to_buffer ? map_buffer_surface : map_surface, [&](DeviceContext& dc) {
            dc.select_pen(Pen::solid(red_color, 1));
            const Point a = tile_centre(view, attacker_position->x, attacker_position->y),
                        b = tile_centre(view, p.x, p.y);
            dc.move_to(a.x, a.y);
            dc.line_to(b.x, b.y);
        });
    const Unit* u = unit_at(p.x, p.y);
    const Resource* r = game->campaign->resource_map.valid_position(p.x, p.y)
                            ? game->campaign->resource_map.item(p.x, p.y).get()
                            : nullptr;
    const bool hidden = options.fog_of_war && fog.valid_position(p.x, p.y) && fog.item(p.x, p.y) == Fog::hidden;
    // Sprite 5 is for a tile without a unit, and for a unit on a resource other than a
    // fortification when the attacker bombards or the tile is hidden. That second case needs an
    // attacker's position. Since a missing unit gives 5, u is not null wherever sprite 4 is drawn.
    int32_t sprite = 4;
    if (!u)
        sprite = 5;
    else if (!attacker_position || !r || r->id == ResourceIdConstants::fortification)
        sprite = 4;
    else if (attacker && unit_kinds::bombards(attacker->id))
        sprite = 5;
    else if (hidden)
        sprite = 5;
    if (sprite == 5) {
        if (to_buffer)
            draw_sheet_sprite_to_buffer(selection_surface, selection_sprite_array, 5, p.x, p.y, 0, 0);
        else if (in_view_range(view, p.x, p.y))
            draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 5, p.x, p.y);
        return;
    }
    if (!to_buffer && !on_view(view, p.x, p.y)) return;
    if (to_buffer)
        draw_sheet_sprite_to_buffer(selection_surface, selection_sprite_array, 4, p.x, p.y, 0, 0);
    else
        draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 4, p.x, p.y);
    // A hidden tile gets the cursor but not its unit. No HQ is passed, as the cursor's drawing
    // order does not use one.
    if (!hidden) draw_unit_stack(*u, p, to_buffer, true, nullptr, escort, fog);
}

void GameDrawWindow::draw_target_cursor_to_buffer(const MapPosition& p)
{
    // The selected tile stands in as the attacker's position, so the buffer version draws the line
    // each time.
    guarded_window(*this, "draw_target_cursor_to_buffer", [&] { draw_target_cursor(true, selected_position(), p); });
}

void GameDrawWindow::draw_target_cursor_on_map_surface(const std::optional<MapPosition>& source, const MapPosition& p)
{
    // The source comes from the caller here; when it is empty there is no line, no escort mark,
    // and a tile with a unit gets sprite 4.
    guarded_window(*this, "draw_target_cursor_on_map_surface", [&] { draw_target_cursor(false, source, p); });
}

} // namespace qvk
