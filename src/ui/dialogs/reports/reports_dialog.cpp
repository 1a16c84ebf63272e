/*
 * Carries one opening of the screen from set-up to release. The set-up loads the pictures, lists
 * the majors, picks the first one shown and has the rules count the figures; the paint hooks then
 * fill the client buffer, and the mouse hooks redraw a single graph area at a time. Two side
 * buffers serve those partial redraws: one keeps the bare background of the resource area, the
 * other the finished strength graphs. Both are filled in draw_own_parts_to_buffer, so a full paint
 * must come before the mouse handlers restore from them.
 */
#include "dialogs/reports/reports_dialog.h"

#include "dialogs/reports/losses_dialog.h"
#include "dialogs/splash/splash_dialog.h"
#include "model/campaign.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/draw_text_routines.h"
#include "support/political_alignments.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart reports_dialog_parts[] = {
    {ReportsDialog::Part::reports_close_button, "reports_close_button", Across::client_middle, Down::client_middle_plus_half, {-234, -88, -15, -48}},
    {ReportsDialog::Part::reports_losses_button, "reports_losses_button", Across::client_middle, Down::client_middle_plus_half, {15, -88, 234, -48}},
    {ReportsDialog::Part::resource_graphs, "resource_graphs", Across::picture_left, Down::picture_top, {16, 125, 331, 448}},
    {ReportsDialog::Part::strength_graphs, "strength_graphs", Across::picture_left, Down::picture_top, {370, 127, 782, 454}},
};
// clang-format on
static_assert(parts_in_order<ReportsDialog::Part>(reports_dialog_parts));

} // namespace

// The button size fits both button rows of the table: -234 to -15 is 219 pixels wide and -88 to
// -48 is 40 high.
const DialogLayout ReportsDialog::layout{.look = {"reports_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                         .parts = reports_dialog_parts};

ReportsDialog::ReportsDialog() : GameDialog("reports_dialog", layout) {}
// Defined here and not in the header, because destroying the unique_ptr needs the full
// LossesDialog type, which the header only declares.
ReportsDialog::~ReportsDialog() = default;

// Follows main_window and the game without testing them, so it may be called only while the screen
// stands over a game in play.
Campaign& ReportsDialog::campaign() const { return *game_play_state(*main_window).game->campaign; }

int32_t ReportsDialog::first_selection(const Campaign& campaign, const std::vector<int32_t>& listed)
{
    // No country has this number: resource_values turns down anything below 1, so the graph is
    // drawn without bars.
    if (listed.empty()) return -1;
    // With 3 and 5 listed and only 5 of the Axis, the Axis turn opens on 5 and any other turn on
    // 3.
    if (campaign.axis_turn)
        for (const int32_t id : listed)
            if (campaign.country_array.item(id)->alignment == PoliticalAlignmentConstants::axis) return id;
    return listed.front();
}

// ---- layout -----------------------------------------------------------------------------------------------

// ---- set-up and painting ----------------------------------------------------------------------------------

void ReportsDialog::setup_own_parts()
{
    if (main_window) {
        DialogHost window(*main_window);
        window.draw_map_to_screen();
        window.draw_client_to_buffer_dc();
        display_option_state(*main_window).dialog_popped_up = true;
    }
    flags.load();
    resource_sprites_bitmap = load_interface_picture("resource_sprites.bmp");
    resource_sprites_dc = DeviceContext(resource_sprites_bitmap);
    // The cells are 31 pixels wide, as are the bars of resource_bar, so an icon and its bar line
    // up when drawn from the same left edge.
    resource_sprites_array = SpriteArray(resource_sprites_bitmap->width(), resource_sprites_bitmap->height(), 31, 31);
    const Rect resources = resource_graphs_rectangle(), strength = strength_graphs_rectangle();
    // Each side buffer has the size of its area and starts at 0, 0; copies to and from the client
    // buffer must shift by the area's corner. The resource area is 315 by 323 pixels.
    resource_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, resources.width(), resources.height()));
    strength_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, strength.width(), strength.height()));
    dc = DeviceContext(load_counter_sheet(*this));
    // The list must be filled before the next line, which chooses from it.
    guarded("initialize_major_country_list", [&] { flags.major_country_list = reported_majors(campaign()); });
    flags.last_major_selected = first_selection(campaign(), flags.major_country_list);
    Game& game = *game_play_state(*main_window).game;
    // resource_values and strength_figures read what these four calls count, so they come before
    // the first paint.
    game.calculate_number_of_axis_resources();
    game.calculate_number_of_allied_resources();
    game.calculate_axis_military_strength();
    game.calculate_allied_military_strength();
    painted = true;
}

bool ReportsDialog::paint_suppressed() const
{
    // Tests the pointer itself, since losses_dialog() would create the losses just to ask whether
    // they show.
    return losses_dialog_ && losses_dialog_->exists() && losses_dialog_->is_visible();
}

void ReportsDialog::copy_area(DeviceContext& to, const DeviceContext& from, const Rect& r)
{
    // Source and target use the same coordinates, so this suits the client buffer and the screen
    // but not the side buffers.
    to.bit_blt(r.left, r.top, r.width(), r.height(), from, r.left, r.top, SRCCOPY);
}

void ReportsDialog::draw_own_parts_to_buffer()
{
    // The clean background of the resource graph, from which it is drawn anew alone later.
    const Rect resources = resource_graphs_rectangle();
    // Saved before the grid and bars are drawn; taken later, it would leave old bars under each
    // new drawing.
    resource_buffer_dc->bit_blt(0, 0, resources.width(), resources.height(), *client_buffer_dc, resources.left,
                                resources.top, SRCCOPY);
    guarded("draw_flags_to_buffer", [&] { flags.draw_flags_to_buffer(); });
    draw_resource_graphs_to_buffer();
    // Also stores the finished graphs in strength_buffer_dc, the copy that pointer moves restore.
    draw_strength_graphs();
    draw_strength_graphs_to_buffer();
}

void ReportsDialog::draw_own_parts_to_screen()
{
    guarded("draw_highlight_flag", [&] { flags.draw_selected_highlight(); });
    painted = true;
}

// ---- the mouse --------------------------------------------------------------------------------------------

void ReportsDialog::on_own_press(int x, int y)
{
    bool selected = false;
    guarded("draw_highlight_flag", [&] { selected = flags.select_by_press(x, y); });
    // Only the resource graph depends on the chosen major; the strength graphs show every listed
    // one and stay as they are.
    if (!selected) return;
    draw_resource_graphs_to_buffer();
    draw_resource_graphs_to_screen();
    play_menu_selection();
}

void ReportsDialog::on_own_move(int x, int y)
{
    if (point_in_rectangle(resource_graphs_rectangle(), x, y)) {
        draw_resource_graphs_to_buffer(); // a number written before goes
        // The number written is the full value: for 60 it says 60, though the bar stops at 50.
        if (const std::optional<std::array<int32_t, 4>> values = resource_values())
            for (int32_t n = 1; n <= 4; ++n)
                if (resource_bar(n, (*values)[size_t(n - 1)]).contains(x, y))
                    draw_pointer_value(*client_buffer_dc, (*values)[size_t(n - 1)], x, y, white_color, black_color,
                                       false);
        draw_resource_graphs_to_screen();
    }
    if (!painted || !point_in_rectangle(strength_graphs_rectangle(), x, y)) return;
    // Brings back the stored graphs, which wipes the number written at the last pointer position.
    draw_strength_graphs_to_buffer();
    if (const std::optional<int32_t> value = major_figure_at(strength_layout(), strength_figures(), x, y))
        draw_pointer_value(*client_buffer_dc, *value, x, y, black_color, silver_font_color, true);
    draw_strength_graphs_to_screen();
}

// ---- commands and closing ---------------------------------------------------------------------------------

void ReportsDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case ok_command:
    case first_button_command: close_dialog(1); break;
    case first_button_command + 1:
        // Keeps on_own_move away from the strength graphs until draw_own_parts_to_screen sets it
        // again.
        painted = false;
        // The losses lie over this screen as it is now.
        copy_area(*client_buffer_dc, *client_dc, Rect{0, 0, client_width(), client_height()});
        losses_dialog().activate_dialog(*this);
        break;
    case cancel_command: release_on_escape(); break;
    default: break;
    }
}

void ReportsDialog::release_own_resources()
{
    flags.release();
    // The context was made over the bitmap, so it is let go first.
    resource_sprites_dc.reset();
    resource_sprites_bitmap.reset();
    resource_buffer_dc.reset();
    strength_buffer_dc.reset();
    dc.reset();
}

LossesDialog& ReportsDialog::losses_dialog()
{
    if (!losses_dialog_) losses_dialog_ = std::make_unique<LossesDialog>();
    return *losses_dialog_;
}

} // namespace qvk
