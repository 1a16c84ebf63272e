/*
 * Draws the majors' losses once, keeps a copy of the graph area, and uses that copy to erase the
 * number that follows the mouse pointer. Setup must come first: it loads the counter sheet that
 * gives the colours and fixes the list of majors, whose order the figures and the names share. On
 * each move inside the area the saved graphs return to the client buffer, the number under the
 * pointer is written over them, and the area goes to the screen.
 */
#include "dialogs/reports/losses_dialog.h"

#include "model/campaign.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart losses_dialog_parts[] = {
    {LossesDialog::Part::losses_button, "losses_button", Across::client_middle, Down::client_middle_plus_half, {-50, -61, 50, -25}},
    {LossesDialog::Part::losses_graphs, "losses_graphs", Across::picture_left, Down::picture_top, {45, 99, 870, 409}},
};
// clang-format on
static_assert(parts_in_order<LossesDialog::Part>(losses_dialog_parts));

} // namespace

const DialogLayout LossesDialog::layout{.look = {"losses_dialog.bmp", "small_menu_buttons.bmp", {100, 36}},
                                        .parts = losses_dialog_parts};

// The scale's top is 399 − 100 × 3 = 99, level with the pie and the top of the losses_graphs part.
// The groups stand 137 pixels apart, room for seven bars of 18 (126) but not eight (144). The
// group labels, at 77 to 94, lie above the part, so restoring it never touches them.
MajorGraphLayout LossesDialog::losses_layout() const
{
    const Point o = dialog_origin();
    MajorGraphLayout layout;
    layout.pie = Rect{o.x + 726, o.y + 99, o.x + 870, o.y + 243};
    layout.first_legend = Point{o.x + 488, o.y + 99};
    layout.title = Rect{o.x + 606, o.y + 100, o.x + 736, o.y + 115};
    layout.origin = Point{o.x + 65, o.y + 399};
    layout.full_value = full_value;
    layout.grid_label_dx = 26;
    layout.group_x = {o.x + 75, o.x + 212, o.x + 349};
    layout.labels_top = o.y + 77;
    layout.labels_height = 17;
    layout.outline_without_figures = true;
    return layout;
}

// Reads its colours from dc, so the counter sheet must be loaded. The figures are gathered afresh
// at each call, for painting and for each mouse move inside the graphs.
std::vector<MajorFigures> LossesDialog::losses_figures() const
{
    const Campaign& campaign = *game_play_state(*main_window).game->campaign;
    std::vector<MajorFigures> figures;
    for (const int32_t id : major_country_list) {
        MajorFigures f;
        f.id = id;
        f.color = counter_color(*dc, id);
        // A country without a losses record keeps its three zeros and stays in the list, so that
        // figures and names still match by index. The order land, air, naval must match the group
        // labels.
        if (const std::shared_ptr<LossesStruct>& l = campaign.country_array.item(id)->losses)
            f.values = {l->land_losses(), l->air_losses(), l->naval_losses()};
        figures.push_back(f);
    }
    return figures;
}

void LossesDialog::setup_own_parts()
{
    const Rect area = losses_graphs_rectangle();
    losses_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, area.width(), area.height()));
    dc = DeviceContext(load_counter_sheet(*this));
    // The list is taken once per run, so slices, bars, legend and names keep one order until the
    // dialog closes.
    guarded("initialize_major_country_list",
            [&] { major_country_list = reported_majors(*game_play_state(*main_window).game->campaign); });
}

void LossesDialog::draw_own_parts_to_buffer()
{
    draw_losses_graphs();
    draw_losses_graphs_to_buffer();
}

void LossesDialog::draw_losses_graphs()
{
    guarded("draw_losses_graphs_to_buffer", [&] {
        draw_major_graphs(*client_buffer_dc, losses_layout(), losses_figures(),
                          major_graph_texts(application_support(*main_window), major_country_list));
        // This copy is taken before a pointer number is drawn; it is the clean state that every
        // later move starts from.
        const Rect area = losses_graphs_rectangle();
        losses_buffer_dc->bit_blt(0, 0, area.width(), area.height(), *client_buffer_dc, area.left, area.top, SRCCOPY);
    });
}

void LossesDialog::draw_losses_graphs_to_buffer()
{
    guarded("draw_losses_graphs_to_buffer", [&] {
        const Rect area = losses_graphs_rectangle();
        client_buffer_dc->bit_blt(area.left, area.top, area.width(), area.height(), *losses_buffer_dc, 0, 0, SRCCOPY);
    });
}

void LossesDialog::draw_losses_graphs_to_screen()
{
    guarded("draw_losses_graphs_to_screen", [&] {
        const Rect area = losses_graphs_rectangle();
        client_dc->bit_blt(area.left, area.top, area.width(), area.height(), *client_buffer_dc, area.left, area.top,
                           SRCCOPY);
    });
}

void LossesDialog::on_own_move(int x, int y)
{
    if (!point_in_rectangle(losses_graphs_rectangle(), x, y)) return;
    draw_losses_graphs_to_buffer(); // a number written before goes
    // The figure is not capped: over a bar for 130 losses, drawn only to 100, the number reads
    // 130.
    if (const std::optional<int32_t> value = major_figure_at(losses_layout(), losses_figures(), x, y))
        draw_pointer_value(*client_buffer_dc, *value, x, y, black_color, silver_font_color, true);
    // Copied even when no figure was found, so that an earlier number also vanishes from the
    // screen.
    draw_losses_graphs_to_screen();
}

void LossesDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command || command_id == first_button_command)
        close_dialog(1);
    else if (command_id == cancel_command)
        release_on_escape();
}

void LossesDialog::release_own_resources()
{
    // losses_figures dereferences dc and the graph painting losses_buffer_dc, so neither may run
    // again before the next setup.
    losses_buffer_dc.reset();
    dc.reset();
}

} // namespace qvk
