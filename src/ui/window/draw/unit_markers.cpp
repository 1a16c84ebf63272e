// The marks a unit carries on the map besides its picture: counter, flag, strength box with its number,
// research level marks, mode box with its letter, and the activation marker of units that can still act.
// Each has a twin on the map buffer, moved by a pixel offset, for units drawn between tiles.
#include <string>

#include "model/air_fleet.h"
#include "model/carrier.h"
#include "model/engineers.h"
#include "model/hq.h"
#include "model/paratroops.h"
#include "model/research.h"
#include "model/sub.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"
#include "window/game_draw_window.h"

namespace qvk {

using U = UnitIdConstants;

namespace {

// Gives null when the unit is not of type T, so callers can test and use the result in one
// condition.
template <class T>
const T* marker_as(const Unit* u)
{
    return dynamic_cast<const T*>(u);
}

} // namespace

// The pointer is borrowed from the campaign. It is null for an id outside the array, which the
// callers here handle as a country of no known alignment.
const Country* GameDrawWindow::country(int32_t id) const
{
    const auto& countries = game->campaign->country_array;
    return countries.valid_index(id) ? countries.item(id).get() : nullptr;
}

// Majors take the column of whoever controls them. Minors share two columns: 8 for the axis and 7
// for everyone else, including an id with no country behind it.
int32_t GameDrawWindow::counter_colour_column(const Unit& u) const
{
    if (is_major_country_id(u.country_id)) return u.control_id;
    const Country* c = country(u.country_id);
    return c && c->alignment == Alignment::axis ? 8 : 7;
}

// Differs from the counter's rule in one case: an axis minor that is not at war gets 7 here,
// though its counter uses 8.
int32_t GameDrawWindow::level_colour_column(const Unit& u) const
{
    if (is_major_country_id(u.country_id)) return u.control_id;
    const Country* c = country(u.country_id);
    return c && c->alignment == Alignment::axis && c->activation == Country::at_war ? 8 : 7;
}

// The pixel offset and the unit matter only on the buffer path. On the map surface dx and dy are
// ignored, which is why the surface callers pass zeros.
void GameDrawWindow::draw_unit_sprite(bool to_buffer, const Unit& u, const SurfacePtr& surface,
                                      const SpriteArray& sheet, int32_t n, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    if (to_buffer)
        draw_sheet_sprite_to_buffer(surface, sheet, n, x, y, dx, dy, &u);
    else
        draw_sheet_sprite_on_map_surface(surface, sheet, n, x, y);
}

void GameDrawWindow::draw_counter(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    // Stays -1 for a unit that is neither land nor water and for a style of 2 or more; no counter
    // is drawn then.
    int32_t style = -1;
    if (u.type_id == TypeId::land && land_counter_style < 2)
        style = land_counter_style;
    else if (u.type_id == TypeId::water && naval_counter_style < 2)
        style = naval_counter_style;
    // Each style takes eight sprites in a row: column 7 of style 0 is sprite 7, and column 7 of
    // style 1 is sprite 15.
    if (style >= 0)
        draw_unit_sprite(to_buffer, u, counter_surface, counter_sprite_array, 8 * style + counter_colour_column(u), x,
                         y, dx, dy);
}

void GameDrawWindow::draw_unit_flag(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    if (!three_d_units) {
        draw_unit_sprite(to_buffer, u, military_flag_surface, military_flag_sprite_array, u.country_id, x, y, dx, dy);
        return;
    }
    int32_t n = u.country_id;
    // Reverses the number within its group of five, for the mirrored half of the flags: 6 becomes
    // 10, 7 becomes 9 and 8 stays 8. The arithmetic counts from 1, so it needs a country id of at
    // least 1.
    if (has(u.edge_id, EdgeSet::faces_west)) n = 5 * ((n - 1) / 5) + 5 - (n - 1) % 5;
    draw_unit_sprite(to_buffer, u, three_d_flag_surface, three_d_flag_sprite_array, n, x, y, dx, dy);
}

void GameDrawWindow::draw_unit_strength(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy,
                                        Fog fog)
{
    // The box goes first because the number is written over it.
    draw_unit_sprite(to_buffer, u, strength_surface, strength_sprite_array, counter_colour_column(u), x, y, dx, dy);
    draw_boxed_number(to_buffer, strength_number(u, x, y, dx, dy, fog));
}

// Lends a device context to the callback and gives it back on either way out. DirectDraw keeps a
// surface locked while its context is held, so the callback must write through the context and not
// blit to the same surface.
void GameDrawWindow::with_surface_dc(const SurfacePtr& surface, const std::function<void(DeviceContext&)>& draw)
{
    if (lost_surfaces() || !surface) return;
    note_map_overlay_drawn_through_dc(surface);
    DeviceContext dc = surface->get_dc();
    try {
        draw(dc);
    } catch (...) {
        // The result of this release is not checked, so the callback's own exception is the one
        // that reaches the caller.
        surface->release_dc(dc);
        throw;
    }
    check_result(surface->release_dc(dc), "ReleaseDC");
}

void GameDrawWindow::write_text_on_map(bool to_buffer, const std::string& text, const Rect& box, const FontPtr& font,
                                       ColorRef color)
{
    const SurfacePtr& target = to_buffer ? map_buffer_surface : map_surface;
    // The order matters: the target is dereferenced only after the null test. When the overlay
    // call returns true, the text is not written here and no context is opened.
    if (lost_surfaces() || !target || note_map_overlay_text(*target, OverlayText{text, font, color}, box)) return;
    DeviceContext dc = target->get_dc();
    draw_text_in_rectangle(dc, dc, text, box, text_centred, font, color, black_color, false, false, false);
    check_result(target->release_dc(dc), "ReleaseDC");
}

// Each text opens and releases its own context through write_text_on_map; all of them share the
// number's one colour.
void GameDrawWindow::draw_boxed_number(bool to_buffer, const BoxedNumber& number)
{
    for (const BoxedText& t : number.texts)
        write_text_on_map(to_buffer, t.text, t.box, arial_14_semibold_font(), number.color);
}

GameDrawWindow::BoxedNumber GameDrawWindow::strength_number(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy,
                                                            Fog fog) const
{
    const Options& options = *game->options;
    const Point origin = tile_origin(map_view(), x, y);
    // Repeats the offset that the strength placement gives the box (55 across, 25 or 31 down), so
    // the two must change together or the number leaves its box.
    const Point anchor{origin.x + dx + 55, origin.y + dy + (three_d_units ? 31 : 25)};
    // Spotted units keep their strength hidden under fog of war, unless the AI option and debug_ai
    // are both on.
    const bool hidden = !(options.ai && debug_ai) && options.fog_of_war && fog == Fog::spotted;
    // Morale of 5 or more gives charcoal and 4.9 gives grey. A hidden number is charcoal whatever
    // the morale, so its colour does not betray a low one.
    const ColorRef color = hidden || 10.0f * u.morale >= 50.0f ? charcoal_font_color : dark_grey_font_color;
    return BoxedNumber{number_box_texts(u.strength, anchor, unit_strength_box, hidden), color};
}

void GameDrawWindow::draw_unit_level(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    const int32_t column = level_colour_column(u);
    // An amphibious transport without a first level of its own shows its country's research level
    // at index 13. If the country, its research or that entry is absent, the level is 0 and the
    // slot stays empty.
    int32_t first = u.level_1;
    if (first < 1 && u.id == U::amphibious_transport) {
        const Country* c = country(u.country_id);
        first = c && c->research && c->research->level_array.valid_index(13) ? c->research->level_array.item(13) : 0;
    }
    const int32_t levels[] = {first, u.level_2, u.level_3};
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const int32_t level = levels[slot - 1];
        // Five levels a slot: a level the sheet has no mark for draws none.
        if (level >= 1 && level <= 5)
            draw_unit_sprite(to_buffer, u, unit_level_surface, unit_level_sprite_array,
                             40 * (slot - 1) + 8 * (level - 1) + column, x, y, dx, dy);
    }
}

// Picks the box sprite and the text key of its letter, or nothing. The types are tried in turn and
// the first match settles the answer, except for an HQ in a mode other than 1 or 2, which falls
// through to the empty result at the end.
std::optional<GameDrawWindow::ModeBox> GameDrawWindow::mode_box(const Unit& u, bool on_buffer) const
{
    // For aircraft the mode is also the sprite number. Modes from 3 up share the ground letter,
    // and the caller checks that the sheet has a sprite for them.
    auto air = [](int32_t mode) -> std::optional<ModeBox> {
        if (mode == 0) return std::nullopt;
        const char* key = mode == 1   ? "#INTERCEPT_MODE_INDICATOR="
                          : mode == 2 ? "#ESCORT_MODE_INDICATOR="
                                      : "#GROUND_MODE_INDICATOR=";
        return ModeBox{mode, key};
    };
    if (const auto* sub = marker_as<Sub>(&u))
        return sub->mode == 1 ? std::optional<ModeBox>(ModeBox{4, "#SILENT_MODE_INDICATOR="}) : std::nullopt;
    if (const auto* fleet = marker_as<AirFleet>(&u)) return air(fleet->mode);
    if (const auto* carrier = marker_as<Carrier>(&u)) return air(carrier->mode);
    if (const auto* paratroops = marker_as<Paratroops>(&u)) {
        // Paratroops and engineers get their box on the map surface only; on the buffer this
        // returns nothing for them.
        if (on_buffer || !paratroops->prepared || paratroops->unloaded) return std::nullopt;
        const Country* c = country(u.country_id);
        // Unlike the counter's column, this uses the major's own id rather than its controller,
        // and 0 for a minor that is neither allied nor axis or has no country.
        const int32_t colour = is_major_country_id(u.country_id)   ? u.country_id
                               : !c                                ? 0
                               : c->alignment == Alignment::allied ? 7
                               : c->alignment == Alignment::axis   ? 8
                                                                   : 0;
        // The box appears only while the unit's picture differs from the one worked out for this
        // colour.
        return u.index != unit_picture(colour, unit_pictures_per_row)
                   ? std::optional<ModeBox>(ModeBox{3, "#PREPARATION_INDICATOR="})
                   : std::nullopt;
    }
    if (const auto* engineers = marker_as<Engineers>(&u))
        return !on_buffer && engineers->fortification_start_date
                   ? std::optional<ModeBox>(ModeBox{3, "#FORTIFICATION_INDICATOR="})
                   : std::nullopt;
    if (const auto* hq = marker_as<Hq>(&u)) {
        if (hq->mode == 1) return ModeBox{5, "#HQ_AUTO_ASSISTED_INDICATOR="};
        if (hq->mode == 2) return ModeBox{3, "#HQ_MANUAL_INDICATOR="};
    }
    return std::nullopt;
}

void GameDrawWindow::draw_unit_mode(bool to_buffer, const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    const std::optional<ModeBox> box = mode_box(u, to_buffer);
    // A mode the sheet holds no box for (an air mode past its five) draws neither box nor letter.
    if (!box || !mode_sprite_array.find(box->sprite)) return;
    draw_unit_sprite(to_buffer, u, mode_surface, mode_sprite_array, box->sprite, x, y, dx, dy);
    const Point origin = tile_origin(map_view(), x, y);
    // Follows the mode placement's offsets, mirrored or not, so the letter stays on its box. With
    // the tile's origin at (100, 200), no shift, a flat unit and no mirroring, this gives (175,
    // 230), and the letter's rectangle runs from (176, 229) to (190, 241).
    const int32_t px = origin.x + dx + (has(u.edge_id, EdgeSet::faces_west) ? 39 : 75);
    const int32_t py = origin.y + dy + (three_d_units ? 37 : 30);
    const std::string letter = localized_text(box->key);
    write_text_on_map(to_buffer, letter, {px + 1, py - 1, px + 15, py + 11}, arial_14_semibold_font(), white_color);
}

// The surface methods look the unit up by tile and draw nothing on an empty one. Their buffer
// twins are handed the unit, as it may be drawn away from the tile it stands on.
void GameDrawWindow::draw_counter_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_counter_on_map_surface", [&] {
        if (const Unit* u = unit_at(x, y)) draw_counter(false, *u, x, y, 0, 0);
    });
}
void GameDrawWindow::draw_counter_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    guarded_window(*this, "draw_counter_to_buffer", [&] { draw_counter(true, u, x, y, dx, dy); });
}
void GameDrawWindow::draw_unit_flag_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_unit_flag_on_map_surface", [&] {
        if (const Unit* u = unit_at(x, y)) draw_unit_flag(false, *u, x, y, 0, 0);
    });
}
void GameDrawWindow::draw_unit_flag_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    guarded_window(*this, "draw_unit_flag_to_buffer", [&] { draw_unit_flag(true, u, x, y, dx, dy); });
}
void GameDrawWindow::draw_unit_strength_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_unit_strength_on_map_surface", [&] {
        // The fog comes from the map in force at this tile; the buffer twin leaves that choice to
        // its caller.
        if (const Unit* u = unit_at(x, y)) draw_unit_strength(false, *u, x, y, 0, 0, fog_map_in_force().item(x, y));
    });
}
void GameDrawWindow::draw_unit_strength_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy, Fog fog)
{
    guarded_window(*this, "draw_unit_strength_to_buffer", [&] { draw_unit_strength(true, u, x, y, dx, dy, fog); });
}
void GameDrawWindow::draw_unit_level_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_unit_level_on_map_surface", [&] {
        if (const Unit* u = unit_at(x, y)) draw_unit_level(false, *u, x, y, 0, 0);
    });
}
void GameDrawWindow::draw_unit_level_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    guarded_window(*this, "draw_unit_level_to_buffer", [&] { draw_unit_level(true, u, x, y, dx, dy); });
}
void GameDrawWindow::draw_unit_mode_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_unit_mode_on_map_surface", [&] {
        if (const Unit* u = unit_at(x, y)) draw_unit_mode(false, *u, x, y, 0, 0);
    });
}
void GameDrawWindow::draw_unit_mode_to_buffer(const Unit& u, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    guarded_window(*this, "draw_unit_mode_to_buffer", [&] { draw_unit_mode(true, u, x, y, dx, dy); });
}

void GameDrawWindow::draw_unit_activation_on_map_surface()
{
    guarded_window(*this, "draw_unit_activation_on_map_surface", [&] {
        // Only the side to move sees which of its units can still act, never a side that watches it move.
        if (seen_by_side_not_to_move() || temporarily_hiding_units) return;
        const MapView view = map_view();
        const int32_t last_x = last_painted_column(view), last_y = last_painted_row(view);
        for (int32_t y = map_offset_y; y <= last_y; ++y)
            for (int32_t x = map_offset_x; x <= last_x; ++x) {
                // Odd columns are painted one row less than even ones, so their last row is passed
                // over.
                if (x % 2 != 0 && y == last_y) continue;
                const Unit* u = unit_at(x, y);
                // Either action points or strikes left is enough for the marker; a unit with
                // neither is skipped, and so is one that is not friendly.
                if (!u || !game->friendly_unit(*u) || (u->action_points == 0 && u->strikes == 0)) continue;
                // Engineers with a fortification under way get no marker, even with points left.
                if (const auto* e = marker_as<Engineers>(u); e && e->fortification_start_date) continue;
                const MapPosition p(x, y);
                // Leaves out the tile of the unit being handled: one on its second move, one
                // selected that can move, or one that has just moved. The position is tested
                // before it is dereferenced.
                if ((selected_unit_on_second_move && p == last_unit_position_selected) ||
                    (unit_position_selected && selected_unit_is_moveable && p == last_unit_position_selected) ||
                    (unit_moved && unit_moved_to_position && p == *unit_moved_to_position))
                    continue;
                draw_sheet_sprite_on_map_surface(activation_surface, activation_sprite_array, u->country_id, x, y);
            }
    });
}

void GameDrawWindow::draw_unit_activation_to_buffer(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_unit_activation_to_buffer", [&] {
        // Uses the sprite 45 places after the surface's: country 3 draws 48 here and 3 there. The
        // tests for points, side and selection are not repeated, so the caller decides whether a
        // marker is due.
        if (const Unit* u = unit_at(x, y))
            draw_sheet_sprite_to_buffer(activation_surface, activation_sprite_array, u->country_id + 45, x, y, 0, 0, u);
    });
}

} // namespace qvk
