// The map surface painted layer by layer: the tiles and what lies on them, in a fixed order of passes; in a
// pass rows top to bottom, the even columns of a row before its odd ones, the odd columns never in the last
// row.
#include "model/engineers.h"
#include "model/hq.h"
#include "model/paratroops.h"
#include "model/unit_kinds.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"
#include "window/game_draw_window.h"

namespace qvk {

using U = UnitIdConstants;

namespace {

// A null u is allowed: dynamic_cast turns a null pointer into null, so callers can pass a
// selection that does not exist and test the result alone.
template <class T>
const T* as(const Unit* u)
{
    return dynamic_cast<const T*>(u);
}

// Positions are compared by value, not by pointer. The list counts from 1, so the loop runs up to
// and including count(), and null entries are passed over. An empty list gives false.
bool lists(const LinkedList<std::shared_ptr<MapPosition>>& list, const MapPosition& p)
{
    for (int32_t i = 1; i <= list.count(); ++i)
        if (list.i_th(i) && *list.i_th(i) == p) return true;
    return false;
}

} // namespace

bool GameDrawWindow::position_listed(const LinkedList<std::shared_ptr<MapPosition>>& list, const MapPosition& p) const
{
    return lists(list, p);
}

// The first edge whose far end, node2, is at p; edges that are null or lack that end are passed
// over. The raw pointer stays owned by the list, so use it before the list changes. Null means p
// is not reached, and range_mark reads the weight of what it gets.
const MapEdge* GameDrawWindow::edge_to(const LinkedList<std::shared_ptr<MapEdge>>& list, const MapPosition& p) const
{
    for (int32_t i = 1; i <= list.count(); ++i)
        if (list.i_th(i) && list.i_th(i)->node2 && *list.i_th(i)->node2 == p) return list.i_th(i).get();
    return nullptr;
}

bool GameDrawWindow::seen_by_side_not_to_move() const
{
    // In a network game each side's options name the other side as the one played elsewhere.
    const Options& o = *game->options;
    // This answer picks the fog map in fog_map_in_force, the ownership test in
    // resource_values_visible and whether unit modes are drawn, so a change here shifts all three
    // together.
    return ai_turn || playing_replay || (o.network && game->campaign->axis_turn == o.axis_ai);
}

// With fog off the ordinary map comes back, but its contents then do not count: the painting code
// tests options.fog_of_war before it lets a fog value decide anything.
const Map<Fog>& GameDrawWindow::fog_map_in_force() const
{
    const Campaign& c = *game->campaign;
    return game->options->fog_of_war && seen_by_side_not_to_move() ? c.ai_fog_of_war_map : c.fog_of_war_map;
}

MapPosition GameDrawWindow::selected_position() const
{
    // Once the unit has moved it stands at its new position, so looking it up at the old one would
    // miss it. Without a recorded destination the position first selected still holds.
    return unit_moved && unit_moved_to_position ? *unit_moved_to_position : last_unit_position_selected;
}

bool GameDrawWindow::clear_weather_at(int32_t x, int32_t y) const
{
    const Weather* w = weather_zone_at(x, y);
    // The weather option being off, or a position without a weather zone, counts as clear. It is
    // the secondary state, the sky, that decides here, not the state of the ground.
    return !game->options->weather || !w || w->secondary == Sky::clear;
}

// The tests run from exclusion to permission: p must be reachable and must not be in the
// controlled list, and after that any one reason is enough to light it. With enemy_resources_free
// an empty enemy resource other than a port is lit as well.
bool GameDrawWindow::lit_by_movement_range(const MapPosition& p, const Map<Fog>& fog, bool enemy_resources_free) const
{
    if (!edge_to(unit_movement_list, p)) return false;
    if (!unit_controlled_movement_list.is_empty() && position_listed(unit_controlled_movement_list, p)) return false;
    // The selected unit's start and its present destination are lit before occupancy is looked at,
    // since the unit itself stands on one of them and would otherwise darken it.
    if (p == last_unit_position_selected || (unit_moved_to_position && p == *unit_moved_to_position)) return true;
    const auto& resource = game->campaign->resource_map.item(p.x, p.y);
    const bool unit_there = game->has_unit(p);
    if (!unit_there &&
        (!resource || game->friendly_resource(*resource, p) ||
         (enemy_resources_free && game->enemy_resource(*resource, p) && resource->id != ResourceIdConstants::port)))
        return true;
    // A unit blocks the light unless fog hides it. Leaving a reachable position dark because of a
    // hidden unit would show the player that something is there.
    return game->options->fog_of_war && unit_there && fog.item(p.x, p.y) == Fog::hidden;
}

// Operating, unloading and placing a new unit each light the positions of their own list. If none
// of them claims p, the movement range decides. A replay lights nothing.
bool GameDrawWindow::light_sheet_rule(const MapPosition& p, const Map<Fog>& fog) const
{
    if (playing_replay) return false;
    if ((operating_unit && position_listed(unit_operate_list, p)) ||
        (unloading_unit && position_listed(unit_unload_list, p)) ||
        (placing_new_unit && position_listed(unit_purchase_placement_list, p)))
        return true;
    return lit_by_movement_range(p, fog, true);
}

// Draws nothing with the weather option off, outside a weather zone or under a sky that is not
// foul, so callers need not check first. The lit and the ordinary sheet share one numbering, taken
// from the sky.
void GameDrawWindow::draw_weather_overlay_on_map_surface(int32_t x, int32_t y, bool lit)
{
    const Weather* w = weather_zone_at(x, y);
    if (!game->options->weather || !w || !foul_sky(w->secondary)) return;
    draw_sheet_sprite_on_map_surface(lit ? light_weather_surface : weather_surface, weather_sprite_array,
                                     sky_index(w->secondary), x, y);
}

// The air unit's range marks: intercept over own units and resources, escort over enemy ones, each within
// its range, where the weather lets it fly and the country is at war or the air unit's own.
GameDrawWindow::RangeMark GameDrawWindow::range_mark(const Unit* escort, const MapPosition& p, bool own, bool enemy,
                                                     int32_t country_id, const Map<Fog>& fog) const
{
    // The weather is judged at the target position p and not where the air unit stands, so one
    // range can be marked in part. A null escort ends here, which lets callers pass the pointer on
    // unchecked.
    if (!escort || !game->friendly_unit(*escort) || !escort->combat_target_info || !clear_weather_at(p.x, p.y))
        return RangeMark::none;
    const MapEdge* edge = edge_to(air_fleet_range_list, p);
    if (!edge) return RangeMark::none;
    const auto& countries = game->campaign->country_array;
    // The index is checked before the array is read, because the id comes from a unit or from a
    // tile's owner. An id with no country behind it counts as not at war.
    const bool at_war = countries.valid_index(country_id) && countries.item(country_id) &&
                        countries.item(country_id)->activation == Country::at_war;
    if (!at_war && escort->country_id != country_id) return RangeMark::none;
    const auto& info = *escort->combat_target_info;
    // The edge's weight is compared with the range, both ends included: with a land spotting range
    // of 5, a weight of 5 is marked and 5.5 is not.
    if (intercept_range_highlights && own && edge->weight <= float(info.land_spotting_range()))
        return RangeMark::intercept;
    // An enemy under fog gets no escort mark, as the mark alone would give its position away.
    const bool seen = !game->options->fog_of_war || fog.item(p.x, p.y) != Fog::hidden;
    if (escort_range_highlights && enemy && seen && edge->weight <= float(info.strike_range()))
        return RangeMark::escort;
    return RangeMark::none;
}

bool GameDrawWindow::resource_values_visible(const Resource& r, const MapPosition& p) const
{
    const Campaign& c = *game->campaign;
    if (!game->options->fog_of_war || (game->options->ai && debug_ai)) return true;
    // For the side to move, full view in either the general or the resource fog map is enough, and
    // its own resources show regardless. The last return below serves the other side, so it reads
    // the other fog map and turns the ownership test round to enemy_resource.
    if (!seen_by_side_not_to_move())
        return c.fog_of_war_map.item(p.x, p.y) == Fog::full_view ||
               c.resource_fog_of_war_map.item(p.x, p.y) == Fog::full_view || game->friendly_resource(r, p);
    return c.ai_fog_of_war_map.item(p.x, p.y) == Fog::full_view || game->enemy_resource(r, p);
}

// The condition must stay the same as in mirrored_source, which swaps the sheet for units facing
// west. If they differed, a mirrored number would be looked up in an unmirrored sheet or the other
// way round.
int32_t GameDrawWindow::unit_picture_number(const Unit& unit) const
{
    return three_d_units && has(unit.edge_id, EdgeSet::faces_west) ? mirrored_picture_number(unit.index) : unit.index;
}

// The two views number their silhouettes differently. In 3-D each group holds 360 pictures, so
// picture 12 in group 2 is sprite 732; in the flat view the group is ignored and military_sprite
// is used as it is.
void GameDrawWindow::draw_unit_mark_on_map_surface(const Unit& unit, int32_t group, int32_t military_sprite, int32_t x,
                                                   int32_t y)
{
    draw_sheet_sprite_on_map_surface(unit_silhouettes_surface, unit_silhouettes_sprite_array,
                                     three_d_units ? unit_picture_number(unit) + 360 * group : military_sprite, x, y);
}

const GameDrawWindow::MapLayer& GameDrawWindow::map_layer(MapLayerKind kind)
{
    using W = GameDrawWindow;
    // The rows are found by casting the kind to an index, so their order must follow MapLayerKind.
    // They hold pointers to members, not surfaces, so a surface replaced later is still picked up.
    // A null light surface means the pass adds no lit picture of its own for that layer.
    static const MapLayer layers[] = {
        {MapLayerKind::tile, &W::tile_sprite_array, &W::tile_surface, &W::light_tile_surface},
        {MapLayerKind::national_tile, &W::national_tile_sprite_array, &W::national_tile_surface, nullptr},
        {MapLayerKind::river, &W::river_sprite_array, &W::river_surface, &W::light_river_surface},
        {MapLayerKind::terrain, &W::terrain_sprite_array, &W::terrain_surface, &W::light_terrain_surface},
        {MapLayerKind::road, &W::road_sprite_array, &W::road_surface, nullptr},
        {MapLayerKind::rail, &W::rail_sprite_array, &W::rail_surface, nullptr},
        {MapLayerKind::resource, &W::resource_sprite_array, &W::resource_surface, nullptr},
        {MapLayerKind::unit, &W::unit_sprite_array, &W::unit_surface, nullptr},
    };
    return layers[size_t(kind)];
}

// The pointer is borrowed from the map, which keeps ownership. Tiles and national tiles read the
// same map because the colours belong to the tile; null means there is nothing at this position.
const GameObject* GameDrawWindow::layer_object(MapLayerKind kind, int32_t x, int32_t y) const
{
    const Campaign& c = *game->campaign;
    switch (kind) {
    case MapLayerKind::tile:
    case MapLayerKind::national_tile: return c.tile_map.item(x, y).get();
    case MapLayerKind::river: return c.river_map.item(x, y).get();
    case MapLayerKind::terrain: return c.terrain_map.item(x, y).get();
    case MapLayerKind::road: return c.road_map.item(x, y).get();
    case MapLayerKind::rail: return c.rail_map.item(x, y).get();
    case MapLayerKind::resource: return c.resource_map.item(x, y).get();
    case MapLayerKind::unit: return c.unit_map.item(x, y).get();
    }
    return nullptr;
}

// Paints one layer over the visible positions. The unit pass does far more than the others: at
// each position it also lays down the resource, arrow, text and weather before the unit, so that a
// picture reaching into the next row is covered in the right order.
void GameDrawWindow::draw_map_layer_on_map_surface(MapLayerKind kind)
{
    guarded_window(*this, "draw_map_layer_on_map_surface", [&] {
        const MapLayer& layer = map_layer(kind);
        const SpriteArray& sprites = this->*layer.sprite_array;
        const SurfacePtr& surface = this->*layer.surface;
        const Campaign& c = *game->campaign;
        const Options& options = *game->options;
        const Map<Fog>& fog = fog_map_in_force();
        const bool unit_layer = kind == MapLayerKind::unit;

        // The selected HQ and air unit whose attachments and ranges the unit layer marks.
        const Unit* selected = nullptr;
        // Other layers and replays leave selected null, and that switches off the marks below: the
        // cast to Hq gives null and range_mark returns none.
        if (unit_layer && !playing_replay && unit_position_selected) {
            const MapPosition s = selected_position();
            selected = unit_at(s.x, s.y);
        }
        const Hq* selected_hq = as<Hq>(selected);
        const Unit* escort = selected && unit_kinds::has_fighters(selected->id) ? selected : nullptr;

        const MapView view = map_view();
        const int32_t last_x = last_painted_column(view), last_y = last_painted_row(view);
        // The count of held-back copies before this pass, later handed to end_unit_pass. It has to
        // be read before the loop adds more.
        const size_t first_copy = map_overlay.blits.size();
        if (unit_layer) begin_unit_pass();
        // With map_offset_x at 4 and last_x at 9, a row is painted as 4, 6, 8 and then 5, 7, 9.
        // The split keeps the two kinds of column apart, so starting from an odd offset would swap
        // their order.
        for (int32_t y = map_offset_y; y <= last_y; ++y)
            for (int32_t parity : {0, 1})
                for (int32_t x = map_offset_x + parity; x <= last_x; x += 2) {
                    // In a partial repaint, positions outside the clip are skipped whole, while
                    // for those still painted blit_sprite cuts the pictures to the clip's boxes.
                    if ((x % 2 != 0 && y == last_y) || outside_ground_clip(x, y)) continue;
                    const MapPosition p(x, y);
                    const Tile* t = c.tile_map.item(x, y).get();
                    const Resource* r = c.resource_map.item(x, y).get();
                    const Unit* u = c.unit_map.item(x, y).get();
                    const bool lit = light_sheet_rule(p, fog);

                    if (unit_layer) {
                        // The overlay for a position with neither resource nor unit. Otherwise it
                        // has to go on after the picture it covers: paint_resource does that for a
                        // resource and the unit branch below for a unit, so a position with both
                        // gets one over each.
                        if (!r && !u && options.weather && c.weather_map.item(x, y) != no_weather_zone)
                            draw_weather_overlay_on_map_surface(x, y, lit);
                        if (r) paint_resource(*r, t, u, p, lit, escort, fog);
                        if (const GameObject* arrow = c.arrow_map.item(x, y).get())
                            draw_sheet_sprite_on_map_surface(arrow_surface, arrow_sprite_array, arrow->index, x, y);
                        if (c.text_map.item(x, y)) draw_text_on_map_surface(x, y);
                    }
                    // Drawn ahead of the terrain picture, so the mark lies beneath it.
                    if (kind == MapLayerKind::terrain && terrain_position_selected &&
                        p == last_terrain_position_selected)
                        draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 3, x, y);
                    // National colours take their picture number from the tile's owner, not from
                    // the tile's own index, so they are finished here and skip the general drawing
                    // below. Sea has no colours, and positions already coloured together with
                    // their tile are left out.
                    if (kind == MapLayerKind::national_tile) {
                        if (national_colors && t && t->country_id != CountryIdConstants::sea &&
                            !national_colours_drawn_with_tile(x, y))
                            draw_sheet_sprite_on_map_surface(surface, sprites, national_picture_number(*t), x, y);
                        continue;
                    }
                    const bool hidden_by_fog = options.fog_of_war && fog.item(x, y) == Fog::hidden;
                    const bool unit_shown = unit_layer && u && !temporarily_hiding_units && !hidden_by_fog;
                    // unit_shown governs the selection mark and the counter, picture_drawn the
                    // unit's picture. They part when debug_ai is on in a game against the AI: a
                    // unit under fog then gets its picture but no counter.
                    const bool picture_drawn =
                        !temporarily_hiding_units &&
                        (!options.fog_of_war || (options.ai && debug_ai) || fog.item(x, y) != Fog::hidden);
                    if (unit_shown) {
                        // Until the move is made permanent, the selection mark is drawn at the
                        // destination too, so the selection follows the unit.
                        const bool moved_here = !unit_permanently_moved && unit_moved && unit_moved_to_position &&
                                                p == *unit_moved_to_position;
                        if (!target_cursor_set && unit_position_selected &&
                            (p == last_unit_position_selected || moved_here))
                            draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 1, x, y);
                        draw_counter_on_map_surface(x, y);
                        // In the 3-D view the flag goes on before the picture and so lies under
                        // it; in the flat view paint_unit_marks adds it afterwards, on top.
                        if (three_d_units && u->id == U::hq && is_minor_country_id(u->country_id))
                            draw_unit_flag_on_map_surface(x, y);
                    }
                    if (unit_layer) {
                        if (u && picture_drawn) {
                            draw_sheet_sprite_on_map_surface(surface, sprites, unit_picture_number(*u), x, y);
                            draw_weather_overlay_on_map_surface(x, y, lit);
                        } else if (u) {
                            // A unit that is not drawn still gets the overlay, because the case
                            // for bare positions above passed this one over. Without it a gap in
                            // the weather would betray the unit.
                            draw_weather_overlay_on_map_surface(x, y, lit);
                        }
                        // Called even when the picture was held back; picture_drawn goes along so
                        // that the strength, level and mode can be left out there.
                        if (u) paint_unit_marks(*u, p, picture_drawn, selected_hq, escort, fog);
                        continue;
                    }
                    if (const GameObject* object = layer_object(kind, x, y)) {
                        // The lit picture is laid over the ordinary one with the same sprite
                        // number, so both sheets must be arranged alike.
                        const bool light = layer.light_surface && !playing_replay && lit;
                        // A true result means tile and colours are already on the surface, and
                        // painting the tile again would cover the colours. On false the tile is
                        // painted as usual and the colours are tried after it.
                        if (kind == MapLayerKind::tile && draw_tile_with_national_colours(t, light, x, y)) continue;
                        draw_sheet_sprite_on_map_surface(surface, sprites, object->index, x, y);
                        if (light)
                            draw_sheet_sprite_on_map_surface(this->*layer.light_surface, sprites, object->index, x, y);
                        if (kind == MapLayerKind::tile) draw_national_colours_with_tile(t, light, x, y);
                    }
                }
        if (unit_layer) end_unit_pass(first_copy);
    });
}

// Works from the bottom up: selection mark, picture, lit picture, range silhouette, flag, weather,
// then the figures, which must stay readable over everything else.
void GameDrawWindow::paint_resource(const Resource& r, const Tile* t, const Unit* u, const MapPosition& p, bool lit,
                                    const Unit* escort, const Map<Fog>& fog)
{
    const int32_t x = p.x, y = p.y;
    if (resource_position_selected && p == last_resource_position_selected)
        draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 3, x, y);
    draw_sheet_sprite_on_map_surface(resource_surface, resource_sprite_array, r.index, x, y);
    if (lit) draw_sheet_sprite_on_map_surface(light_resource_surface, resource_sprite_array, r.index, x, y);
    const int32_t owner = t ? t->country_id : 0;
    switch (range_mark(escort, p, game->friendly_resource(r, p), game->enemy_resource(r, p), owner, fog)) {
    case RangeMark::intercept:
        draw_sheet_sprite_on_map_surface(resource_silhouettes_surface, resource_silhouettes_sprite_array, r.index, x,
                                         y);
        break;
    case RangeMark::escort:
        // The escort silhouettes follow the intercept ones 68 numbers later in the same sheet, so
        // a resource with index 5 takes sprite 5 for intercept and 73 for escort.
        draw_sheet_sprite_on_map_surface(resource_silhouettes_surface, resource_silhouettes_sprite_array, r.index + 68,
                                         x, y);
        break;
    case RangeMark::none: break;
    }
    draw_resource_resource_flag_on_map_surface(x, y);
    draw_weather_overlay_on_map_surface(x, y, lit);
    // A unit standing here would cover the figures, so they are left out unless units are being
    // hidden for the moment. A fortification shows no strength, though its level can still appear.
    if (!u || temporarily_hiding_units) {
        const bool visible = resource_values_visible(r, p);
        if (resource_strength_values && r.id != ResourceIdConstants::fortification && visible)
            draw_resource_strength_on_map_surface(x, y);
        if (research_values && visible) draw_resource_level_on_map_surface(x, y);
    }
}

void GameDrawWindow::paint_unit_marks(const Unit& u, const MapPosition& p, bool markers_shown, const Hq* selected_hq,
                                      const Unit* escort, const Map<Fog>& fog)
{
    const int32_t x = p.x, y = p.y;
    const Options& options = *game->options;
    if (markers_shown && !three_d_units && u.id == U::hq && is_minor_country_id(u.country_id))
        draw_unit_flag_on_map_surface(x, y);
    const bool friendly_hq = selected_hq && game->friendly_unit(*selected_hq);
    // The attachment list holds positions, not units, so it is p that is looked up and not u.
    if (hq_attachment_highlights && friendly_hq && position_listed(selected_hq->attached_unit_list, p))
        draw_unit_mark_on_map_surface(u, 0, 1, x, y);
    const auto* paratroops = as<Paratroops>(&u);
    const auto* engineers = as<Engineers>(&u);
    // A unit without action points still counts when it is a prepared paratroop or an engineer
    // with a fortification begun.
    const bool may_act = u.action_points != 0 || (paratroops && paratroops->prepared) ||
                         (engineers && engineers->fortification_start_date);
    // Units the selected HQ could attach are marked while its mode is not 0 and before anything
    // has moved.
    if (!unit_moved && hq_attachment_highlights && may_act && friendly_hq && selected_hq->mode != 0 &&
        position_listed(selected_hq->attachment_range_list, p))
        draw_unit_mark_on_map_surface(u, 3, 4, x, y);
    bool own_hq = false;
    // The opposite direction from the two marks above: u is itself an HQ, and it is marked when
    // the selected unit is attached to it. Both the old and the new position are tried, since a
    // move in progress may be listed under either.
    if (const Hq* hq = as<Hq>(&u);
        hq && hq_attachment_highlights && game->friendly_unit(u) &&
        ((unit_position_selected && position_listed(hq->attached_unit_list, last_unit_position_selected)) ||
         (unit_moved && unit_moved_to_position && position_listed(hq->attached_unit_list, *unit_moved_to_position)))) {
        draw_unit_mark_on_map_surface(u, 0, 1, x, y);
        own_hq = !three_d_units;
    }
    switch (range_mark(escort, p, game->friendly_unit(u), game->enemy_unit(u), u.country_id, fog)) {
    // In the flat view an HQ that has just been marked as the selected unit's own takes sprite 5
    // instead of 2. The 3-D view picks by group, so own_hq stays false there.
    case RangeMark::intercept: draw_unit_mark_on_map_surface(u, 1, own_hq ? 5 : 2, x, y); break;
    case RangeMark::escort: draw_unit_mark_on_map_surface(u, 2, 3, x, y); break;
    case RangeMark::none: break;
    }
    // The marks above do not depend on the picture being drawn; the figures below do.
    if (!markers_shown) return;
    if (unit_strength_values) draw_unit_strength_on_map_surface(x, y);
    // The level asks for full view, which is stricter than the picture, for which anything but
    // hidden will do.
    if (research_values && (!options.fog_of_war || (options.ai && debug_ai) || fog.item(x, y) == Fog::full_view))
        draw_unit_level_on_map_surface(x, y);
    if (game->friendly_unit(u) && !seen_by_side_not_to_move()) draw_unit_mode_on_map_surface(x, y);
}

// The order is what puts each layer over the one before. Weather borders come between the tiles
// and the national colours, and the rivers, terrain, roads and rails go over both.
void GameDrawWindow::paint_ground_layers()
{
    NationalColoursWithTiles& n = national_with_tiles;
    begin_national_colours_with_tiles();
    draw_map_layer_on_map_surface(MapLayerKind::tile);
    // What the tile pass drew stands where no weather border draws over it.
    n.kept = n.watching = n.drawing;
    // Drawing ends before the borders start, while watching goes on, so blit_sprite reports each
    // border picture that lands on colours already laid with the tiles.
    n.drawing = false;
    draw_weather_zone_border_on_map_surface();
    if (game->options->weather) {
        draw_storms_on_map_surface();
        draw_primary_weather_border_on_map_surface();
        draw_frozen_sea_border_on_map_surface();
    }
    // Watching must stop before the national pass, or its own pictures would be reported as lying
    // over the colours. kept stays set during that pass and is cleared after it.
    n.watching = false;
    if (national_colors) draw_map_layer_on_map_surface(MapLayerKind::national_tile);
    n.kept = false;
    draw_map_layer_on_map_surface(MapLayerKind::river);
    draw_map_layer_on_map_surface(MapLayerKind::terrain);
    draw_map_layer_on_map_surface(MapLayerKind::road);
    draw_map_layer_on_map_surface(MapLayerKind::rail);
}

void GameDrawWindow::draw_map_layers_on_map_surface()
{
    guarded_window(*this, "draw_map_layers_on_map_surface", [&] {
        // The passes below use game, campaign and options without testing them, so this check has
        // to come first.
        if (!game || !game->campaign || !game->options) return;
        const Options& options = *game->options;
        paint_kept_ground_layers();
        // Convoy paths, grid and borders go over the ground but under the units, so they sit
        // between the two calls.
        draw_convoy_paths_on_map_surface();
        if (grid) draw_grid_on_map_surface();
        if (borders) draw_border_on_map_surface();
        draw_map_layer_on_map_surface(MapLayerKind::unit);
        draw_raiders_on_map_surface();
        draw_intelligence_spotted_units_on_map_surface();
        draw_unit_activation_on_map_surface();
        if (options.network || (options.ai && (debug_save || debug_logs || debug_animation || debug_ai)))
            draw_chat_list_on_map_surface();
        // Must remain last: while the overlay is recording, blit_sprite notes its copies instead
        // of making them, and those noted by the passes above are settled here.
        finish_map_overlay();
    });
}

} // namespace qvk
