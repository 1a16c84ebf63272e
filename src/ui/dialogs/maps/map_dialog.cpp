/*
 * Shows the scaled map with a marker for each visible unit, flashes the units of the side to move
 * that can still act, and lets the player pick a position or open the war map or the convoy map.
 * Drawing goes into the buffer first, the map and then the markers, and is copied to the screen
 * from there. The flashing copies to the screen by itself, outside ordinary painting, so its
 * timers must be stopped before another map opens or the dialog closes. A click on the map stores
 * the position and leaves through the return command.
 */
#include "dialogs/maps/map_dialog.h"

#include "dialogs/maps/convoy_map_dialog.h"
#include "dialogs/maps/scaled_map.h"
#include "dialogs/maps/war_map_dialog.h"
#include "dialogs/over_game_screen.h"
#include "model/campaign.h"
#include "model/unit.h"
#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/options.h"
#include "window/dialog_host.h"
#include "window/map_geometry.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart map_dialog_parts[] = {
    {MapDialog::Part::open_war_map_button, "open_war_map_button", Across::client_middle, Down::picture_bottom, {-343, -107, -124, -67}},
    {MapDialog::Part::open_convoy_map_button, "open_convoy_map_button", Across::client_middle, Down::picture_bottom, {-109, -107, 109, -67}},
    {MapDialog::Part::return_button, "return_button", Across::client_middle, Down::picture_bottom, {124, -107, 343, -67}},
};
// clang-format on
static_assert(parts_in_order<MapDialog::Part>(map_dialog_parts));

} // namespace

const DialogLayout MapDialog::layout{.look = {"map_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                     .parts = map_dialog_parts};

namespace {

// The interval of the window timer. It is shorter than the flash period because animate_flashing
// returns at once until flash_timer's own delay has elapsed; a longer interval here would make the
// flashing uneven.
constexpr int flash_milliseconds = 50;
constexpr int32_t flash_period = 500;
// Added to the country id to find the flash marker: country 3 has its normal marker at 3 and its
// flash marker at 48.
constexpr int32_t flash_marker_offset = 45; // a country's flash marker follows all the normal ones
constexpr int32_t map_clock_strip_width = 47;

} // namespace

MapDialog::MapDialog() : GameScreenDialog("map_dialog", layout) {}
MapDialog::~MapDialog() = default;

// The result is empty unless a click on the map picture stored a position during this run.
std::optional<MapPosition> MapDialog::activate_dialog(MainWindow& window)
{
    run_dialog(window_of(window));
    return center_position;
}

// Made on the first use and kept for later ones, so the pointer stays null until then;
// paint_suppressed allows for that.
WarMapDialog& MapDialog::war_map_dialog()
{
    if (!war_map) war_map = std::make_unique<WarMapDialog>();
    return *war_map;
}

ConvoyMapDialog& MapDialog::convoy_map_dialog()
{
    if (!convoy_map) convoy_map = std::make_unique<ConvoyMapDialog>();
    return *convoy_map;
}

// ---- layout ----

std::vector<Rect> MapDialog::button_rectangles() const
{
    return {open_war_map_button_rectangle(), open_convoy_map_button_rectangle(), return_button_rectangle()};
}

// The qualifier is needed because this member hides the free function of the same name.
Rect MapDialog::map_image_rectangle() const { return qvk::map_image_rectangle(dialog_origin()); }

// ---- set-up ----

void MapDialog::setup_own_parts()
{
    MainWindow& window = *main_window;
    open_over_game_screen(*this);
    const std::optional<std::string> path = DialogHost(window).bitmap_file_path("activation_sprites.bmp");
    if (!path) throw Failure("No picture activation_sprites.bmp in the Bitmaps folder");
    activation_sprite_bitmap = load_bmp(file_system::native_path(execution_path + *path));
    activation_sprite_dc = DeviceContext(activation_sprite_bitmap);
    activation_sprite_array =
        SpriteArray(activation_sprite_bitmap->width(), activation_sprite_bitmap->height(), 18, 21);
    const Campaign& campaign = *game_play_state(window).game->campaign;
    // In the order of button_rectangles: war map, convoy map, return. The campaign can disable the
    // first two; the return button stays usable.
    map_button_states = {campaign.show_war_map ? 0 : disabled, campaign.show_convoy_map ? 0 : disabled, 0};
    flash_timer.set_delay(flash_period);
    start_flashing();
    set_timer(flash_timer_id, flash_milliseconds);
    start_surface_watch();
    // Forgets the pick of an earlier run, which activate_dialog would otherwise return again after
    // a plain return or Escape.
    center_position.reset();
    painted = false;
}

void MapDialog::release_own_resources()
{
    activation_sprite_dc.reset();
    activation_sprite_bitmap.reset();
}

// While one of the sub maps is visible this dialog must not paint, or it would draw over it. The
// pointers are tested first because either map may not have been made yet.
bool MapDialog::paint_suppressed() const
{
    auto on_screen = [](const auto& dialog) { return dialog && dialog->is_visible(); };
    return paint_withheld(*this) || on_screen(war_map) || on_screen(convoy_map);
}

// Null when the dialog has no main window or that window has no client context.
const DeviceContext* MapDialog::backdrop_dc()
{
    // The game screen as it shows.
    return main_window && display_state(*main_window).client_dc ? &*display_state(*main_window).client_dc : nullptr;
}

void MapDialog::draw_own_parts_to_buffer()
{
    // The map goes first, since drawing it later would cover the markers.
    draw_map_to_buffer();
    draw_activation_sprites_to_buffer();
}

// ---- the picture and its markers ----

void MapDialog::draw_map_to_buffer()
{
    guarded("draw_map_to_buffer",
            [&] { draw_scaled_map_to_buffer(*main_window, *client_buffer_dc, map_image_rectangle()); });
}

bool MapDialog::axis_turn() const { return game_play_state(*main_window).game->campaign->axis_turn; }

// Without the fog option every position counts as visible and the fog map is not read.
bool MapDialog::visible_position(int32_t x, int32_t y) const
{
    const Game& game = *game_play_state(*main_window).game;
    return !game.options->fog_of_war || game.campaign->fog_of_war_map.item(x, y) != Fog::hidden;
}

const Unit* MapDialog::unit_at(int32_t x, int32_t y) const
{
    return game_play_state(*main_window).game->campaign->unit_map.item(x, y).get();
}

void MapDialog::draw_marker(const Unit& unit, int32_t x, int32_t y, Marker marker)
{
    const int32_t number = unit.country_id + (marker == Marker::flash ? flash_marker_offset : 0);
    const Sprite* sprite = activation_sprite_array.find(number);
    if (!sprite) return; // a sheet without the country's marker shows none
    // Every marker is placed by the size of the first sprite, so a country's normal and flash
    // markers land on the same point.
    const Sprite& first = activation_sprite_array.item(1);
    const Point at =
        scaled_map_point(map_image_rectangle(), display_option_state(*main_window).map_width,
                         display_option_state(*main_window).map_height, MapPosition(x, y), first.width, first.height);
    draw_sprite_bitmap(*client_buffer_dc, at.x, at.y, *activation_sprite_dc, *sprite, true);
}

// The argument names the side whose units are drawn, not the side to move. Units under fog are
// left out.
void MapDialog::draw_side_markers(bool axis)
{
    const Game& game = *game_play_state(*main_window).game;
    for (int32_t x = 0; x < display_option_state(*main_window).map_width; ++x)
        for (int32_t y = 0; y < display_option_state(*main_window).map_height; ++y) {
            const Unit* unit = unit_at(x, y);
            if (unit && visible_position(x, y) && (axis ? game.axis_unit(*unit) : game.allied_unit(*unit)))
                draw_marker(*unit, x, y, Marker::normal);
        }
}

void MapDialog::draw_activation_sprites_to_buffer()
{
    guarded("draw_activation_sprites_to_buffer", [&] {
        // The side to move is drawn second, so its markers lie on top where markers of both sides
        // overlap on the scaled map.
        draw_side_markers(!axis_turn());
        draw_side_markers(axis_turn());
    });
}

// Does nothing in the Axis turn; its Axis counterpart does nothing in the Allied one.
void MapDialog::draw_allied_activation_sprites_to_buffer()
{
    guarded("draw_allied_activation_sprites_to_buffer", [&] {
        if (!axis_turn()) draw_side_markers(false);
    });
}

void MapDialog::draw_axis_activation_sprites_to_buffer()
{
    guarded("draw_axis_activation_sprites_to_buffer", [&] {
        if (axis_turn()) draw_side_markers(true);
    });
}

// Each period draws the side's normal markers again, over the flash markers of the period before,
// and every second period adds flash markers on top. After a stop the first period shows normal
// markers, the second flash markers, and so on.
void MapDialog::animate_flashing()
{
    guarded("animate_flashing", [&] {
        // A tick that comes after the flashing has stopped, or when there is no buffer, is dropped
        // here.
        if (!flash_timer.started || !client_buffer_dc || !flash_timer.has_elapsed()) return;
        const bool axis = axis_turn();
        if (axis)
            draw_axis_activation_sprites_to_buffer();
        else
            draw_allied_activation_sprites_to_buffer();
        if (active_units_flashing) {
            const Game& game = *game_play_state(*main_window).game;
            // The side's own units: no fog to look through.
            for (int32_t x = 0; x < display_option_state(*main_window).map_width; ++x)
                for (int32_t y = 0; y < display_option_state(*main_window).map_height; ++y) {
                    const Unit* unit = unit_at(x, y);
                    // A unit with either action points or strikes left flashes; one that has used
                    // up both keeps its normal marker.
                    if (unit && (axis ? game.axis_unit(*unit) : game.allied_unit(*unit)) &&
                        (unit->action_points != 0 || unit->strikes != 0))
                        draw_marker(*unit, x, y, Marker::flash);
                }
        }
        draw_map_buffer_dc_to_screen();
        active_units_flashing = !active_units_flashing;
    });
}

void MapDialog::start_flashing()
{
    // A second call while the timer runs changes nothing, so the current period is not cut short.
    if (flash_timer.started) return;
    flash_timer.set_delay(flash_period);
    flash_timer.start_timer();
}

// Leaves the normal markers on the screen, whichever phase the flashing was in. Clearing the phase
// also makes the next start begin with normal markers. Without a buffer the state is still reset
// but nothing is drawn.
void MapDialog::stop_flashing()
{
    if (!flash_timer.started) return;
    flash_timer.stop_timer();
    active_units_flashing = false;
    if (!client_buffer_dc) return;
    draw_activation_sprites_to_buffer();
    draw_map_buffer_dc_to_screen();
}

void MapDialog::draw_map_buffer_dc_to_screen()
{
    guarded("draw_map_buffer_dc_to_screen", [&] {
        keep_network_clock(map_clock_strip_width);
        const Rect r = map_image_rectangle();
        client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    });
}

// ---- timers, mouse and commands ----

void MapDialog::on_mouse_move(int keys, int x, int y)
{
    // The set-up and the return from a sub map clear this flag; until it is set again, mouse moves
    // are ignored.
    if (painted) GameDialog::on_mouse_move(keys, x, y);
}

void MapDialog::on_own_press(int x, int y)
{
    const Rect picture = map_image_rectangle();
    if (!point_in_rectangle(picture, x, y)) return;
    // Stored before the return command is sent, because that command closes the dialog and
    // activate_dialog then hands this position back.
    center_position = scaled_map_mouse_position(picture, display_option_state(*main_window).map_width,
                                                display_option_state(*main_window).map_height, x, y);
    play_button_click();
    on_menu_command(return_command);
}

// Has to be called while the dialog can still draw, because stop_flashing paints the map once
// more. Both ways of leaving therefore call it before they close or release anything.
void MapDialog::stop_timers()
{
    stop_surface_watch();
    kill_timer(flash_timer_id);
    stop_flashing();
}

void MapDialog::open_sub_map(GameDialog& dialog)
{
    // animate_flashing copies to the screen without asking paint_suppressed, so a tick during the
    // sub map's run would draw this map over it.
    stop_timers();
    dialog.run_dialog(*this);
    set_timer(flash_timer_id, flash_milliseconds);
    start_flashing();
    painted = false; // the surface watch comes back with the focus
}

void MapDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case open_war_map_command: open_sub_map(war_map_dialog()); break;
    case open_convoy_map_command: open_sub_map(convoy_map_dialog()); break;
    case return_command:
        stop_timers();
        close_dialog(cancel_command);
        break;
    case cancel_command: // Escape: the loop then ends with 2, no position picked
        stop_timers();
        release_on_escape();
        break;
    default: break;
    }
}

} // namespace qvk
