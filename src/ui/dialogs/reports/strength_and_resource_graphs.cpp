// The two graph areas of the reports screen: the chosen major's resources and every listed major's units.
#include "dialogs/reports/reports_dialog.h"
#include "model/campaign.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/drawing_routines.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// The four resource bars: the icon of the resource sheet under each, and its fill.
struct ResourceBar {
    int32_t left; // from the picture's left edge
    int32_t icon;
    ColorRef color;
};
// Bar n is entry n - 1. resource_values gives its four numbers in this same order, so the two must
// change together.
constexpr ResourceBar resource_bars[4] = {
    {78, 5, dark_grey_color},      // cities and capitals
    {130, 1, dark_blue_color},     // ports
    {183, 2, charcoal_font_color}, // oil
    {234, 3, dark_red_color},      // mines
};

} // namespace

Point ReportsDialog::resource_graph_origin() const
{
    const Point o = dialog_origin();
    // The left end of the base line. A full bar is 50 x 5 = 250 pixels high and so reaches up to
    // 149, inside the area's 125 to 448.
    return Point{o.x + 67, o.y + 399};
}

// n counts from 1 and is not checked; 0 or 5 would read outside the table.
int32_t ReportsDialog::resource_bar_left(int32_t n) const { return dialog_origin().x + resource_bars[n - 1].left; }

Rect ReportsDialog::resource_bar(int32_t n, int32_t value) const
{
    // A value of 12 gives 60 pixels. A value of 60 is cut to 50 and gives 250, so a bar can't grow
    // out of the graph.
    const int32_t h = std::min(value, resource_full_value) * resource_pixels_per_unit;
    const int32_t left = resource_bar_left(n), base = resource_graph_origin().y;
    // Client y grows downwards, so the height is taken from the base to get the top edge.
    return Rect{left, base - h, left + 31, base};
}

MajorGraphLayout ReportsDialog::strength_layout() const
{
    const Point o = dialog_origin();
    MajorGraphLayout layout;
    // A square of 144 by 144 pixels whose right edge, 782, is also that of the strength_graphs
    // area. Moved further right, it would be cut off by the area copies.
    layout.pie = Rect{o.x + 638, o.y + 295, o.x + 782, o.y + 439};
    layout.first_legend = Point{o.x + 400, o.y + 303};
    layout.title = Rect{o.x + 518, o.y + 296, o.x + 648, o.y + 311};
    layout.origin = Point{o.x + 390, o.y + 277};
    layout.full_value = 50;
    layout.grid_label_dx = 19;
    // Three groups 137 pixels apart, for the three values that strength_figures fills in: land,
    // air and naval.
    layout.group_x = {o.x + 400, o.x + 537, o.x + 674};
    // 104 + 22 = 126 ends just above the strength_graphs area, which begins at 127, so the area
    // copies do not touch this strip.
    layout.labels_top = o.y + 104;
    layout.labels_height = 22;
    layout.outline_without_figures = false;
    return layout;
}

std::optional<std::array<int32_t, 4>> ReportsDialog::resource_values() const
{
    const Game& game = *game_play_state(*main_window).game;
    // Turns down the -1 of an empty list before the array is asked, and an index outside the array
    // before item is called.
    if (flags.last_major_selected < 1 || !game.resource_info_array.valid_index(flags.last_major_selected))
        return std::nullopt;
    const std::shared_ptr<ResourceData>& r = game.resource_info_array.item(flags.last_major_selected);
    if (!r) return std::nullopt;
    // Cities and capitals share the first bar: 7 cities and 1 capital count as 8.
    return std::array<int32_t, 4>{r->num_city + r->num_capital, r->num_port, r->num_oil, r->num_mine};
}

std::vector<MajorFigures> ReportsDialog::strength_figures() const
{
    const Game& game = *game_play_state(*main_window).game;
    std::vector<MajorFigures> figures;
    // A major without a strength record still gets an entry, so the figures keep the order and
    // length of major_country_list, from which draw_strength_graphs also takes the texts.
    for (const int32_t id : flags.major_country_list) {
        MajorFigures f;
        f.id = id;
        // The colour comes from the counter sheet, so setup_own_parts must have filled dc before
        // this runs.
        f.color = counter_color(*dc, id);
        if (const std::shared_ptr<MilitaryStrengthStruct>& s = game.military_strength_info_array.item(id))
            f.values = {s->num_land, s->num_air, s->num_naval};
        figures.push_back(f);
    }
    return figures;
}

void ReportsDialog::draw_resource_graphs_to_buffer()
{
    guarded("draw_resource_graphs_to_buffer", [&] {
        DeviceContext& buffer = *client_buffer_dc;
        const Rect area = resource_graphs_rectangle();
        // Starts from the bare background, which removes the former major's bars and any number
        // left by the pointer.
        buffer.bit_blt(area.left, area.top, area.width(), area.height(), *resource_buffer_dc, 0, 0, SRCCOPY);
        const Point o = dialog_origin();
        // The icons begin at 404, 5 pixels below the base line. One that the sheet lacks is left
        // out, and its bar is drawn all the same.
        for (int32_t n = 1; n <= 4; ++n)
            if (const Sprite* icon = resource_sprites_array.find(resource_bars[n - 1].icon))
                draw_sprite_bitmap(buffer, resource_bar_left(n), o.y + 404, *resource_sprites_dc, *icon, false);
        // Takes the same full value and pixels per unit as resource_bar; if they differed, the
        // bars could not be read against the grid.
        draw_value_grid(buffer, resource_graph_origin(), 215, resource_full_value, 5, resource_pixels_per_unit, 19,
                        black_color, white_color);
        const std::optional<std::array<int32_t, 4>> values = resource_values();
        if (!values) return; // no major chosen: no bars
        for (int32_t n = 1; n <= 4; ++n) {
            const int32_t w = (*values)[size_t(n - 1)];
            const Rect bar = resource_bar(n, w);
            // The former brush is kept and put back after the bar, so that later drawing in the
            // shared client buffer does not inherit this fill.
            const Brush before = buffer.select_brush(Brush::solid(resource_bars[n - 1].color));
            buffer.rectangle(bar.left, bar.top, bar.right, bar.bottom);
            buffer.select_brush(before);
            // Bars for 50 and 51 are equally high, so the plus sign tells them apart. It starts
            // 251 pixels above the base line, one above the full bar's top.
            if (w > resource_full_value) {
                buffer.set_bk_mode(BackgroundMode::transparent);
                const FontPtr font = buffer.select_font(arial_14_semibold_font());
                buffer.set_text_color(black_color);
                text_out(buffer, bar.left + 4, resource_graph_origin().y - 251, "+");
                buffer.select_font(font);
            }
        }
    });
}

void ReportsDialog::draw_resource_graphs_to_screen()
{
    guarded("draw_resource_graphs_to_screen",
            [&] { copy_area(*client_dc, *client_buffer_dc, resource_graphs_rectangle()); });
}

void ReportsDialog::draw_strength_graphs()
{
    guarded("draw_strength_graphs_to_buffer", [&] {
        // Draws into the client buffer first, then stores the area. The stored copy must be made
        // before a pointer number is written, or that number would come back at each restore.
        draw_major_graphs(*client_buffer_dc, strength_layout(), strength_figures(),
                          major_graph_texts(application_support(*main_window), flags.major_country_list));
        const Rect area = strength_graphs_rectangle();
        strength_buffer_dc->bit_blt(0, 0, area.width(), area.height(), *client_buffer_dc, area.left, area.top, SRCCOPY);
    });
}

void ReportsDialog::draw_strength_graphs_to_buffer()
{
    guarded("draw_strength_graphs_to_buffer", [&] {
        const Rect area = strength_graphs_rectangle();
        // The reverse of the copy in draw_strength_graphs: from 0, 0 of the side buffer back to
        // the area's place.
        client_buffer_dc->bit_blt(area.left, area.top, area.width(), area.height(), *strength_buffer_dc, 0, 0, SRCCOPY);
    });
}

void ReportsDialog::draw_strength_graphs_to_screen()
{
    guarded("draw_strength_graphs_to_screen",
            [&] { copy_area(*client_dc, *client_buffer_dc, strength_graphs_rectangle()); });
}

} // namespace qvk
