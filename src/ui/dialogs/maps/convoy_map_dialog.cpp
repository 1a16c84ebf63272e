/*
 * Shows the campaign's convoys on a scaled map with their routes, submarines and the flags of the
 * sending countries, and lets the side to move set the share a major country sends. Each paint
 * builds the whole picture in the client buffer, and a text-free copy of the text panel is kept
 * apart in buffer_dc. A press on a flag selects its sender; the panel text then goes through the
 * buffer, while the yellow route and the flag's frame are drawn on the screen alone, so copying
 * the buffer back removes them. The selection is held as a country id, from which the convoy is
 * looked up anew each time. Painting the flags also records their rectangles and the failed
 * convoys, on which the mouse and the panel text rely.
 */
#include "dialogs/maps/convoy_map_dialog.h"

#include "dialogs/maps/convoy_standing.h"
#include "dialogs/maps/country_flags.h"
#include "dialogs/maps/scaled_map.h"
#include "dialogs/over_game_screen.h"
#include "events/convoy_event.h"
#include "model/campaign.h"
#include "model/tile.h"
#include "model/unit.h"
#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/months_and_seasons.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"
#include "window/dialog_host.h"
#include "window/panels/panel_texts.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart convoy_map_dialog_parts[] = {
    {ConvoyMapDialog::Part::return_button, "return_button", Across::client_middle, Down::picture_bottom, {145, -107, 364, -67}},
};
// clang-format on
static_assert(parts_in_order<ConvoyMapDialog::Part>(convoy_map_dialog_parts));

} // namespace

// The base keeps only a reference to this table, so it has to outlive each dialog. The button's
// place is as large as one sprite of its sheet: 364 - 145 = 219 across and 107 - 67 = 40 down.
const DialogLayout ConvoyMapDialog::layout{.look = {"convoy_map_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                           .parts = convoy_map_dialog_parts};

namespace {

using A = PoliticalAlignmentConstants;
constexpr int32_t convoy_clock_strip_width = 46;
// Markers of minor countries' submarines, by the side of their controller.
constexpr int32_t allied_minor_marker = 7;
constexpr int32_t axis_minor_marker = 8;

// Strips spaces only, not tabs: "  Name" gives "Name", and a text of nothing but spaces gives an
// empty one.
std::string without_leading_blanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

ConvoyMapDialog::ConvoyMapDialog() : GameScreenDialog("convoy_map_dialog", layout) {}
ConvoyMapDialog::~ConvoyMapDialog() = default;

// A country that is neither Axis nor Allied matches in neither turn.
bool ConvoyMapDialog::side_to_move(const Country& c) const
{
    return c.alignment == (game().campaign->axis_turn ? A::axis : A::allied);
}

// The first convoy of the selected sender wins, and active convoys stand before inactive ones in
// the list. The list keeps ownership; the result is null without a selection, so callers test it
// or ask arrows_in_use first.
ConvoyEvent* ConvoyMapDialog::selected_convoy() const
{
    if (last_flag_highlighted == no_flag) return nullptr;
    for (const auto& convoy : convoy_event_list)
        if (convoy->country_id == last_flag_highlighted) return convoy.get();
    return nullptr;
}

// The convoy is tested first, so the array and the country are reached only with the id of a real
// sender. When this returns true, selected_convoy is not null, which the arrow and mouse code
// relies on.
bool ConvoyMapDialog::arrows_in_use() const
{
    const ConvoyEvent* convoy = selected_convoy();
    // A convoy whose route is closed shows no arrows, and arrows not shown do nothing.
    return convoy && !failed_full_convoy_array[last_flag_highlighted] && side_to_move(country(last_flag_highlighted)) &&
           is_major_country_id(last_flag_highlighted) && convoy_triggered(game(), *convoy);
}

// ---- layout ----

std::vector<Rect> ConvoyMapDialog::button_rectangles() const { return {return_button_rectangle()}; }

// The qvk:: is needed: without it the name would find this member, which takes no argument, and
// not the free function.
Rect ConvoyMapDialog::map_image_rectangle() const { return qvk::map_image_rectangle(dialog_origin()); }

// The other panel places hang on this line, measured up from the picture's bottom edge and ending
// at the middle of the client area. With a client height of 768 and a picture 600 high, b is 384 +
// 300 = 684 and the line runs from 564 to 581.
Rect ConvoyMapDialog::convoy_name_line_rectangle() const
{
    const int32_t bh = dialog_bitmap ? dialog_bitmap->height() : 0;
    const int32_t b = client_height() / 2 + bh / 2;
    return Rect{dialog_origin().x, b - 120, client_width() / 2, b - 103};
}

// Same height as the name line, 24 lower: 588 to 605 when the name line is at 564.
Rect ConvoyMapDialog::hint_line_rectangle() const
{
    const Rect name = convoy_name_line_rectangle();
    return Rect{name.left, name.top + 24, name.right, name.top + 41};
}

// Starts 27 below the top of the name line; convoy_panel_lines shifts it up or down to suit what
// else is shown.
Rect ConvoyMapDialog::convoy_second_line_rectangle() const
{
    const Rect name = convoy_name_line_rectangle();
    return Rect{name.left, name.bottom + 10, name.right, name.bottom + 27};
}

Rect ConvoyMapDialog::convoy_third_line_rectangle() const
{
    const Rect second = convoy_second_line_rectangle();
    return Rect{second.left, second.bottom, second.right, second.bottom + 17};
}

// The pair's top is 33 below the name line's top, so a text placed above it has to end before
// that.
Rect ConvoyMapDialog::percentage_arrows_rectangle() const
{
    const Rect name = convoy_name_line_rectangle();
    return arrows.pair_rectangle(name.left + 200, name.top + 33);
}

Rect ConvoyMapDialog::up_arrow_rectangle() const { return arrows.up_arrow(percentage_arrows_rectangle()); }

Rect ConvoyMapDialog::down_arrow_rectangle() const { return arrows.down_arrow(percentage_arrows_rectangle()); }

// Starts 8 pixels right of the arrows so that the share reads as the value they change.
Rect ConvoyMapDialog::convoy_share_line_rectangle() const
{
    const Rect pair = percentage_arrows_rectangle();
    const Rect name = convoy_name_line_rectangle();
    return Rect{pair.right + 8, name.top + 40, name.right, name.top + 57};
}

// The area that is saved clean and copied back before each new text. It must enclose all text
// lines and the arrows, or remains of the old selection would stay in the buffer.
Rect ConvoyMapDialog::text_panel_rectangle() const
{
    const Rect name = convoy_name_line_rectangle();
    return Rect{name.left - 5, name.top - 25, name.right + 5, percentage_arrows_rectangle().bottom + 25};
}

// ---- set-up and paint ----

void ConvoyMapDialog::setup_own_parts()
{
    arrows.load(*this);
    const std::optional<std::string> path = DialogHost(*main_window).bitmap_file_path("activation_sprites.bmp");
    if (!path) throw Failure("No picture activation_sprites.bmp in the Bitmaps folder");
    activation_sprite_bitmap = load_bmp(file_system::native_path(execution_path + *path));
    activation_sprite_dc = DeviceContext(activation_sprite_bitmap);
    // The sheet is cut into sprites of 18 × 21; draw_submarines looks them up by marker number.
    activation_sprite_array =
        SpriteArray(activation_sprite_bitmap->width(), activation_sprite_bitmap->height(), 18, 21);
    flag_highlights_bitmap = load_interface_picture("flag_highlight_sprites.bmp");
    flag_highlights_sprite_dc = DeviceContext(flag_highlights_bitmap);
    flag_highlights_sprite_array =
        SpriteArray(flag_highlights_bitmap->width(), flag_highlights_bitmap->height(), 47, 34);
    // The box is still 1 × 1 here, yet the size fits later: the client size cancels out of the
    // panel's width and height. With a picture 800 wide the width is 400 + 5 + 5 = 410 at whatever
    // client width.
    const Rect panel = text_panel_rectangle();
    buffer_bitmap = create_compatible_bitmap(*client_dc, panel.width(), panel.height());
    buffer_dc = DeviceContext(buffer_bitmap);
    // An opening starts with nothing selected, so the first paint shows the hint.
    last_flag_highlighted = no_flag;
    flag_highlighted = up_arrow_down = down_arrow_down = false;
    // The one place where the failed marks are cleared; painting the flags only sets them.
    failed_full_convoy_array.fill(false);
    flag_rect_array.fill(Rect{});
    // draw_route reads this map to tell which route points lie in the same sea, so it is computed
    // before the first paint.
    game().calculate_naval_connection_map(false);
    // A new list for this opening, holding the game's own convoy objects through shared pointers:
    // a share set in this dialog changes the game's convoy at once.
    convoy_event_list = LinkedList<std::shared_ptr<ConvoyEvent>>();
    for (const auto& convoy : game().active_convoy_event_list) convoy_event_list.extend(convoy);
    for (const auto& convoy : game().inactive_convoy_event_list) convoy_event_list.extend(convoy);
    start_surface_watch();
}

void ConvoyMapDialog::release_own_resources()
{
    // Each DC goes before the bitmap it was made on, because GDI does not delete a bitmap that is
    // still selected into a DC.
    arrows.release();
    flag_highlights_sprite_dc.reset();
    buffer_dc.reset();
    activation_sprite_dc.reset();
    flag_highlights_bitmap.reset();
    activation_sprite_bitmap.reset();
    buffer_bitmap.reset();
}

bool ConvoyMapDialog::paint_suppressed() const { return paint_withheld(*this); }

void ConvoyMapDialog::draw_own_parts_to_buffer()
{
    keep_network_clock(convoy_clock_strip_width);
    // The panel is saved before any text is written in this paint, so buffer_dc holds only the
    // background. The map, routes, submarines and flags follow in this order, each lying over the
    // earlier ones.
    const Rect panel = text_panel_rectangle();
    buffer_dc->bit_blt(0, 0, panel.width(), panel.height(), *client_buffer_dc, panel.left, panel.top, SRCCOPY);
    draw_map_to_buffer();
    draw_convoys_to_buffer();
    draw_activation_sprites_to_buffer();
    draw_flags_to_buffer();
}

void ConvoyMapDialog::draw_own_parts_to_screen()
{
    // A repaint brings back a buffer without the yellow route and the selected frame, so an
    // existing selection is drawn again in full.
    if (last_flag_highlighted == no_flag)
        draw_hint();
    else
        show_selection();
}

void ConvoyMapDialog::show_selection()
{
    // The text is finished in the buffer before the panel is copied out. The route then goes
    // straight onto the screen, and the submarines and the flag follow because the yellow line may
    // have crossed them.
    draw_convoy_text_to_buffer();
    draw_convoy_text_to_screen();
    draw_highlighted_convoy();
    draw_activation_sprites_to_screen();
    draw_highlight_flag();
}

void ConvoyMapDialog::draw_hint()
{
    // The hint is written to the screen and not to the buffer, so the next copy of the panel from
    // the buffer wipes it.
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, localized_text("#CONVOY_MAP_TEXT_7="), hint_line_rectangle(),
                           text_centred, arial_14_semibold_font(), white_color, black_color, true, false, false);
}

void ConvoyMapDialog::draw_map_to_buffer()
{
    guarded("draw_map_to_buffer",
            [&] { draw_scaled_map_to_buffer(*main_window, *client_buffer_dc, map_image_rectangle()); });
}

// ---- routes and submarines ----

void ConvoyMapDialog::draw_route(DeviceContext& dc, const ConvoyEvent& convoy, ColorRef colour)
{
    // A route needs both ends; without one of them nothing is drawn.
    if (!convoy.source_position || !convoy.destination_position) return;
    // The points are put in travelling order: source, waypoints, destination. List items that are
    // not map positions are passed over.
    std::vector<MapPosition> route{*convoy.source_position};
    for (const auto& waypoint : convoy.list)
        if (const auto* at = dynamic_cast<const MapPosition*>(waypoint.get())) route.push_back(*at);
    route.push_back(*convoy.destination_position);
    const Game& g = game();
    const int32_t mw = display_option_state(*main_window).map_width, mh = display_option_state(*main_window).map_height;
    auto on_border = [&](const MapPosition& p) {
        return p.x == 0 || p.y == 0 || p.x == g.map_width - 1 || p.y == g.map_height - 1;
    };
    // A leg is drawn only between two valid points of the same sea that are not both on the map's
    // edge. On a map 100 wide, the leg from (0, 20) to (99, 20) is left out, as its line would
    // cross the whole map.
    auto connected = [&](const MapPosition& a, const MapPosition& b) {
        const Map<int32_t>& seas = g.naval_connection_map;
        return seas.valid_position(a.x, a.y) && seas.valid_position(b.x, b.y) &&
               seas.item(a.x, a.y) == seas.item(b.x, b.y) && !(on_border(a) && on_border(b));
    };
    const Rect picture = map_image_rectangle();
    // The route has at least its two ends here; n points give n - 1 legs, and a leg left out does
    // not stop the later ones.
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        if (!connected(route[i], route[i + 1])) continue;
        const Point a = scaled_map_point(picture, mw, mh, route[i]);
        const Point b = scaled_map_point(picture, mw, mh, route[i + 1]);
        // The former pen is selected again after each leg, so the DC does not go on holding the
        // coloured one.
        const Pen before = dc.select_pen(Pen::solid(colour, 2));
        dc.move_to(a.x, a.y);
        dc.line_to(b.x, b.y);
        dc.select_pen(before);
    }
}

void ConvoyMapDialog::draw_convoys_to_buffer()
{
    guarded("draw_convoys_to_buffer", [&] {
        const Game& g = game();
        for (const auto& convoy : convoy_event_list) {
            // Convoys that fail these tests get no route at all, while one that passes but does
            // not run is drawn grey.
            if (!convoy_on_sides(g, *convoy) || convoy_excluded(g, *convoy)) continue;
            ColorRef colour = grey_color;
            if (convoy_runs(g, *convoy)) {
                const MapPosition& to = *convoy->destination_position;
                // The colour follows the holder of the destination tile, not the sender: blue for
                // an Axis tile, otherwise red.
                colour = g.axis_tile(g.tile_at(to)) ? blue_color : rgb(255, 0, 0);
            }
            draw_route(*client_buffer_dc, *convoy, colour);
        }
    });
}

void ConvoyMapDialog::draw_highlighted_convoy()
{
    guarded("draw_highlighted_convoy", [&] {
        // Yellow over the route already on the screen; the buffer keeps the normal colour, so
        // restoring from it undoes the highlight.
        if (const ConvoyEvent* convoy = selected_convoy()) draw_route(*client_dc, *convoy, rgb(255, 255, 0));
    });
}

void ConvoyMapDialog::draw_submarines(DeviceContext& dc)
{
    const Game& g = game();
    const Campaign& c = *g.campaign;
    const int32_t mw = display_option_state(*main_window).map_width, mh = display_option_state(*main_window).map_height;
    // Every marker is placed by the size of sprite 1, so without that sprite no submarine can be
    // drawn.
    const Sprite* first = activation_sprite_array.find(1);
    if (!first) return;
    for (int32_t x = 0; x < mw; ++x)
        for (int32_t y = 0; y < mh; ++y) {
            const Unit* unit = c.unit_map.item(x, y).get();
            if (!unit || unit->id != UnitIdConstants::sub) continue;
            // Under fog of war only the submarines of the side to move are shown: in the Axis turn
            // a unit that is not Axis is passed over.
            if (g.options->fog_of_war && !(c.axis_turn ? g.axis_unit(*unit) : g.allied_unit(*unit))) continue;
            // A minor's submarine under a neutral controller has no marker.
            const int32_t marker = is_major_country_id(unit->country_id) ? unit->country_id
                                   : g.allied_unit(*unit)                ? allied_minor_marker
                                   : g.axis_unit(*unit)                  ? axis_minor_marker
                                                                         : 0;
            const Sprite* sprite = activation_sprite_array.find(marker);
            if (!sprite) continue;
            const Point at =
                scaled_map_point(map_image_rectangle(), mw, mh, MapPosition(x, y), first->width, first->height);
            draw_sprite_bitmap(dc, at.x, at.y, *activation_sprite_dc, *sprite, true);
        }
}

void ConvoyMapDialog::draw_activation_sprites_to_buffer()
{
    guarded("draw_activation_sprites_to_buffer", [&] { draw_submarines(*client_buffer_dc); });
}

void ConvoyMapDialog::draw_activation_sprites_to_screen()
{
    guarded("draw_activation_sprites_to_screen", [&] { draw_submarines(*client_dc); });
}

// ---- flags ----

void ConvoyMapDialog::draw_flags_to_buffer()
{
    guarded("draw_flags_to_buffer", [&] {
        const Game& g = game();
        MainWindow& window = *main_window;
        const Sprite* frame_one = flag_highlights_sprite_array.find(1);
        // Without the first sprite, the cell size used in setup_own_parts stands in for it.
        const Size frame_size = frame_one ? Size{frame_one->width, frame_one->height} : Size{47, 34};
        // Emptied at each paint, so a convoy no longer shown does not leave its old place behind
        // for the mouse.
        flag_rect_array.fill(Rect{});
        for (const auto& convoy : convoy_event_list) {
            if (!convoy_shown(g, *convoy)) continue;
            const int32_t id = convoy->country_id;
            const Country& sender = country(id);
            const Country& receiver = country(convoy->transfer_id);
            // A country without a capital has no place for its flag.
            if (sender.capitals_list.is_empty()) continue;
            const Rect r =
                flag_rectangle(map_image_rectangle(), display_option_state(window).map_width,
                               display_option_state(window).map_height, *sender.capitals_list.first(), frame_size);
            // Stored by the sender's id, the same id a press selects. It is set even when no flag
            // picture can be drawn, so the place can still be pressed.
            flag_rect_array[id] = r;
            if (gdi_buffer_state(window).flag_sprite_dc)
                if (const Sprite* flag = sprite_sheet_state(window).flag_sprite_array.find(id))
                    draw_sprite_bitmap(*client_buffer_dc, r.left, r.top, *gdi_buffer_state(window).flag_sprite_dc,
                                       *flag, false);
            // Only ever set to true here, so a sender marked as failed stays marked until the
            // dialog is opened again. convoy_panel_lines and arrows_in_use read the mark.
            if (convoy_failed(g, *convoy)) failed_full_convoy_array[id] = true;
            // True when the sender has surrendered and its occupier stands on the receiver's side.
            const bool freed = sender.surrendered && country(sender.occupier_id).alignment == receiver.alignment;
            // The sender's own frame is the fallback. A failed convoy comes before a freed sender,
            // and both take the colour of the receiver's side, so a freed sender whose convoy
            // failed for an Allied receiver gets the Allied failed frame.
            int32_t frame = side_frame(sender);
            if (failed_full_convoy_array[id] && receiver.alignment == A::allied)
                frame = allied_failed_convoy_frame;
            else if (failed_full_convoy_array[id] && receiver.alignment == A::axis)
                frame = axis_failed_convoy_frame;
            else if (freed && receiver.alignment == A::allied)
                frame = allied_at_war_frame;
            else if (freed && receiver.alignment == A::axis)
                frame = axis_at_war_frame;
            // The frame starts 6 pixels up and left of the flag: for a flag at (100, 50) it is
            // drawn at (94, 44).
            if (const Sprite* sprite = frame != no_frame ? flag_highlights_sprite_array.find(frame) : nullptr)
                draw_sprite_bitmap(*client_buffer_dc, r.left - 6, r.top - 6, *flag_highlights_sprite_dc, *sprite, true);
        }
    });
}

void ConvoyMapDialog::draw_highlight_flag()
{
    guarded("draw_highlight_flag", [&] {
        // Needs a selection: both ways into show_selection make sure that one is set. The flag is
        // drawn again before its frame, on the screen only.
        const int32_t id = last_flag_highlighted;
        const Rect& r = flag_rect_array.at(id);
        MainWindow& window = *main_window;
        if (gdi_buffer_state(window).flag_sprite_dc)
            if (const Sprite* flag = sprite_sheet_state(window).flag_sprite_array.find(id))
                draw_sprite_bitmap(*client_dc, r.left, r.top, *gdi_buffer_state(window).flag_sprite_dc, *flag, false);
        if (const Sprite* frame = flag_highlights_sprite_array.find(selected_flag_frame))
            draw_sprite_bitmap(*client_dc, r.left - 6, r.top - 6, *flag_highlights_sprite_dc, *frame, true);
    });
}

// ---- the panel ----

std::vector<ConvoyMapDialog::PanelLine> ConvoyMapDialog::convoy_panel_lines() const
{
    std::vector<PanelLine> lines;
    const ConvoyEvent* convoy = selected_convoy();
    if (!convoy) return lines;
    const Game& g = game();
    MainWindow& window = *main_window;
    const int32_t s = last_flag_highlighted;
    const bool controlled = controlled_by_side_to_move(g, country(s));
    // Gold marks a sender the side to move does not control, and this comes before grey for a
    // failed convoy.
    const ColorRef colour = !controlled ? gold_font_color : failed_full_convoy_array[s] ? grey_color : white_color;
    // A colour of 0 stands for the sender's usual colour, so black cannot be asked for through
    // this helper.
    auto line = [&](std::string text, Rect place, ColorRef c = 0, TextFormat format = text_centred) {
        lines.push_back(PanelLine{std::move(text), place, c ? c : colour, format});
    };
    auto text = [&](const char* key) { return application_support(window).localized_text(key); };
    const Array<std::string> names = country_text(application_support(window));
    const std::string name = without_leading_blanks(convoy->name);
    // Under fog of war the other side's convoy gives away its name and nothing more, placed where
    // the hint would be.
    if (g.options->fog_of_war && !controlled) {
        line(name, hint_line_rectangle());
        return lines;
    }
    // Before the convoy is triggered, the panel shows how far both countries are from their
    // thresholds. With a threshold of 70, an activation of 69 is grey and 70 is white.
    if (!convoy_triggered(g, *convoy)) {
        auto activation_line = [&](int32_t id, int32_t threshold) {
            return text("#CONVOY_MAP_TEXT_1=") + ":  " + name_of(names, id) + " " + text("#CONVOY_MAP_TEXT_5=") +
                   " = " + std::to_string(country(id).activation) + "%  (>= " + std::to_string(threshold) + "%)";
        };
        const bool sender_ready = country(convoy->country_id).activation >= convoy->trigger;
        const bool receiver_ready = country(convoy->transfer_id).activation >= convoy->transfer_id_trigger;
        line(name, convoy_name_line_rectangle());
        line(activation_line(convoy->country_id, convoy->trigger), convoy_second_line_rectangle(),
             sender_ready ? white_color : medium_grey_font_color);
        line(activation_line(convoy->transfer_id, convoy->transfer_id_trigger), convoy_third_line_rectangle(),
             receiver_ready ? white_color : medium_grey_font_color);
        return lines;
    }
    const ConvoyTotals totals = convoy_totals(g, convoy_event_list);
    const std::string production =
        text("#CONVOY_MAP_TEXT_3=") + ":  " + std::to_string(convoy_amount(g, *convoy, totals)) + " " + text("#MPP=") +
        " @ " + std::to_string(convoy_season_rate(g, *convoy)) + "% (" +
        name_of(season_text(application_support(window)), season_index(g.campaign->season)) + ")";
    // The current share followed by the highest one allowed, which is also where the up arrow
    // stops.
    const std::string share = std::to_string(convoy->percentage) + "% " + text("#CONVOY_MAP_TEXT_6=") + " " +
                              name_of(names, s) + " " + text("#MPP=") + " (" + text("#CONVOY_MAP_TEXT_4=") + " " +
                              std::to_string(convoy->max_percentage) + "%)";
    // A minor's share cannot be changed, so its two lines stand alone, 10 pixels lower.
    if (!is_major_country_id(s)) {
        line(name, convoy_name_line_rectangle().offset(0, 10));
        line(production, convoy_second_line_rectangle().offset(0, 10));
    } else if (failed_full_convoy_array[s]) {
        // A failed convoy has no arrows, which leaves room for the share as a centred third line.
        line(name, convoy_name_line_rectangle());
        line(production, convoy_second_line_rectangle());
        line(share, convoy_third_line_rectangle());
    } else {
        line(name, convoy_name_line_rectangle());
        // Moved up 13 to clear the arrows: the line then covers 14 to 31 below the name line's
        // top, and the arrows begin at 33.
        line(production, convoy_second_line_rectangle().offset(0, -13));
        line(share, convoy_share_line_rectangle(), 0, text_left);
    }
    return lines;
}

void ConvoyMapDialog::draw_convoy_text_to_buffer()
{
    guarded("draw_convoy_text_to_buffer", [&] {
        const Rect panel = text_panel_rectangle();
        // The clean background goes in first, otherwise the new text would lie over that of the
        // former selection.
        client_buffer_dc->bit_blt(panel.left, panel.top, panel.width(), panel.height(), *buffer_dc, 0, 0, SRCCOPY);
        for (const PanelLine& line : convoy_panel_lines())
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, line.text, line.place, line.format,
                                   arial_14_semibold_font(), line.colour, black_color, true, false, false);
        draw_arrows_to_buffer();
    });
}

void ConvoyMapDialog::draw_convoy_text_to_screen()
{
    guarded("draw_convoy_text_to_screen", [&] {
        // Text and arrows reach the screen in a single copy, so the panel is not seen half drawn.
        const Rect panel = text_panel_rectangle();
        client_dc->bit_blt(panel.left, panel.top, panel.width(), panel.height(), *client_buffer_dc, panel.left,
                           panel.top, SRCCOPY);
    });
}

void ConvoyMapDialog::draw_arrows_to_buffer()
{
    guarded("draw_arrows_to_buffer", [&] {
        if (!arrows_in_use()) return;
        const ConvoyEvent& convoy = *selected_convoy();
        if (convoy.percentage < 0 || convoy.percentage > convoy.max_percentage)
            return; // a share outside its bounds shows no arrows
        // The last two arguments tell that the share is at its highest or at 0; on_own_press
        // ignores the matching arrow in the same two cases.
        arrows.draw_pair(*client_buffer_dc, percentage_arrows_rectangle(), convoy.percentage == convoy.max_percentage,
                         convoy.percentage == 0);
    });
}

// ---- the mouse ----

void ConvoyMapDialog::restore_panel_and_screen()
{
    // The panel is cleaned in the buffer first, then the whole buffer goes to the screen, since
    // the yellow route and the selected flag lie outside the panel.
    const Rect panel = text_panel_rectangle();
    client_buffer_dc->bit_blt(panel.left, panel.top, panel.width(), panel.height(), *buffer_dc, 0, 0, SRCCOPY);
    client_dc->bit_blt(0, 0, client_width(), client_height(), *client_buffer_dc, 0, 0, SRCCOPY);
}

void ConvoyMapDialog::clear_selection()
{
    // The hint has to follow the restoring copy, which would otherwise wipe it.
    restore_panel_and_screen();
    draw_hint();
    last_flag_highlighted = no_flag;
    flag_highlighted = false;
}

void ConvoyMapDialog::on_right_button_down(int /*keys*/, int /*x*/, int /*y*/)
{
    guarded("on_right_button_down", [&] {
        // The test of client_dc covers a click that arrives when the drawing objects are not
        // there, as after close_dialog.
        if (last_flag_highlighted != no_flag && client_dc) clear_selection();
    });
}

void ConvoyMapDialog::on_own_press(int x, int y)
{
    // A press that went to the return button leaves the selection as it is.
    if (last_button_down == -1) {
        flag_highlighted = false;
        // flag_highlighted doubles as the sign that this press hit a flag and ends the loop, so
        // where flags overlap the lowest id wins.
        for (int32_t id = 1; id <= CountryIdConstants::highest_id && !flag_highlighted; ++id) {
            if (!point_in_rectangle(flag_rect_array[id], x, y)) continue;
            // The former selection is removed from the screen before the id changes; otherwise its
            // yellow route would stay beside the new one.
            if (last_flag_highlighted != no_flag) restore_panel_and_screen();
            last_flag_highlighted = id;
            show_selection();
            flag_highlighted = true;
            play_menu_selection();
        }
        // A press inside the panel keeps the selection, or the arrows could not be used; one
        // elsewhere off the flags ends it.
        if (!flag_highlighted && !point_in_rectangle(text_panel_rectangle(), x, y) && last_flag_highlighted != no_flag)
            clear_selection();
    }
    // Asked after the selection may have changed, so a press that cleared it goes no further.
    if (!arrows_in_use()) return;
    const ConvoyEvent& convoy = *selected_convoy();
    const Rect pair = percentage_arrows_rectangle();
    if (point_in_rectangle(up_arrow_rectangle(), x, y) && convoy.percentage != convoy.max_percentage) {
        // The pressed arrow is drawn on the screen only; the next copy of the panel from the
        // buffer shows it released again.
        arrows.draw_pressed_up(*client_dc, pair);
        up_arrow_down = true;
        play_menu_selection();
    } else if (point_in_rectangle(down_arrow_rectangle(), x, y) && convoy.percentage != 0) {
        arrows.draw_pressed_down(*client_dc, pair);
        down_arrow_down = true;
        play_menu_selection();
    }
}

void ConvoyMapDialog::on_own_release(int x, int y)
{
    if (!arrows_in_use()) return;
    ConvoyEvent& convoy = *selected_convoy();
    // Counts only when both the press and the release were on the arrow.
    if (up_arrow_down && point_in_rectangle(up_arrow_rectangle(), x, y)) {
        up_arrow_down = false;
        // One click moves the share by one point, from 20 to 21, and the limit is tested again
        // before the change. The panel is then rebuilt, which also redraws the arrows for the new
        // share.
        if (convoy.percentage < convoy.max_percentage) {
            convoy.set_percentage(convoy.percentage + 1);
            draw_convoy_text_to_buffer();
            draw_convoy_text_to_screen();
        }
    }
    if (down_arrow_down && point_in_rectangle(down_arrow_rectangle(), x, y)) {
        down_arrow_down = false;
        // The mirror of the up arrow: the share never goes below 0 here.
        if (convoy.percentage > 0) {
            convoy.set_percentage(convoy.percentage - 1);
            draw_convoy_text_to_buffer();
            draw_convoy_text_to_screen();
        }
    }
}

// ---- timers and commands ----

void ConvoyMapDialog::on_command(int32_t command_id)
{
    // Shares are written to the convoys at each release of an arrow, so leaving by Escape does not
    // take them back; only the result differs.
    switch (command_id) {
    case ok_command:
    case return_command: close_dialog(1); break;
    case cancel_command: // Escape: the loop then ends with 2
        release_on_escape();
        break;
    default: break;
    }
}

} // namespace qvk
