/*
 * Turns the majors' figures into a pie, a legend and bars, and finds the figure under a point from
 * the same geometry. pie_slice_ends, legend_box and bar serve both drawing and hit testing, so a
 * change to one of them moves both together. Majors, names and slice ends are parallel lists,
 * matched by position; majors count from 1 in the layout methods and from 0 in the vectors. The
 * remaining functions choose the majors to compare and supply their colours from the counter
 * sheet.
 */
#include "dialogs/reports/major_graphs.h"

#include <cmath>

#include "dialogs/game_dialog.h"
#include "model/campaign.h"
#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/political_alignments.h"
#include "window/dialog_host.h"

namespace qvk {

namespace {

// Slightly less than a true turn (6.28 against about 6.2832), so the last slice ends just short of
// the starting radius.
constexpr float full_circle = 2.0f * 3.14f;

// The point of the circle at the angle, each product rounded down, as the pie's radii are drawn.
Point circle_point(const Rect& pie, float angle)
{
    // For a 144-pixel pie r is 72 and the centre lies 71 pixels from the left and top edges.
    // Screen y grows downwards, hence the subtraction for the sine. floor matters for negative
    // products: −35.5 becomes −36, where a bare cast would give −35.
    const int32_t r = pie.width() / 2;
    const int32_t cx = pie.left + r - 1, cy = pie.top + r - 1;
    return Point{cx + int32_t(std::floor(std::cos(angle) * float(r))),
                 cy - int32_t(std::floor(std::sin(angle) * float(r)))};
}

// The brush found in the context is selected again afterwards, so one major's colour does not leak
// into later drawing.
void draw_with_brush(DeviceContext& dc, ColorRef color, auto&& draw)
{
    const Brush before = dc.select_brush(Brush::solid(color));
    draw();
    dc.select_brush(before);
}

// Only the font is put back; the transparent background mode and the text colour stay set in the
// context.
void text_at(DeviceContext& dc, int32_t x, int32_t y, const std::string& text, ColorRef color)
{
    dc.set_bk_mode(BackgroundMode::transparent);
    const FontPtr before = dc.select_font(arial_14_semibold_font());
    dc.set_text_color(color);
    text_out(dc, x, y, text);
    dc.select_font(before);
}

} // namespace

Rect MajorGraphLayout::legend_box(int32_t i) const
{
    return Rect::from_size(first_legend.x, first_legend.y + 25 * (i - 1), 20, 15);
}

Rect MajorGraphLayout::bar(int32_t group, int32_t i, int32_t value) const
{
    const int32_t x = group_x[size_t(group)];
    // Values at or above full_value stop at the top of the scale. With full_value 100, a value of
    // 40 is 120 pixels high and 130 is cut to 300. Bar 2 spans x + 18 to x + 36, sharing an edge
    // with bar 1.
    const int32_t h = value >= full_value ? height() : value * pixels_per_unit;
    return Rect{x + bar_width * i - bar_width, origin.y - h, x + bar_width * i, origin.y};
}

MajorGraphTexts major_graph_texts(const LocalizationText& texts, const std::vector<int32_t>& ids)
{
    MajorGraphTexts t;
    t.title = texts.localized_text("#REPORTS_TEXT_1=");
    t.labels = {texts.localized_text("#LAND="), texts.localized_text("#AIR="), texts.localized_text("#NAVAL=")};
    const Array<std::string> names = country_text(texts);
    // Names are looked up by country id but stored in the order of ids, which must be the order of
    // the majors drawn.
    for (const int32_t id : ids) t.names.push_back(names.item(id));
    return t;
}

std::vector<float> pie_slice_ends(const std::vector<MajorFigures>& majors)
{
    // Summed in 64 bits, as several 32-bit totals together could overflow 32.
    int64_t sum = 0;
    for (const MajorFigures& m : majors) sum += m.total();
    std::vector<float> ends;
    float angle = 0.0f;
    for (const MajorFigures& m : majors) {
        // Totals 10, 0 and 30 end at 1.57, 1.57 and 6.28. Skipping zero totals also avoids
        // dividing by a zero sum when nobody has figures; one end is still stored per major, so
        // the indexes match.
        if (m.total() != 0) angle += float(m.total()) / float(sum) * full_circle;
        ends.push_back(angle);
    }
    return ends;
}

void draw_value_grid(DeviceContext& dc, Point origin, int32_t length, int32_t full_value, int32_t step,
                     int32_t pixels_per_unit, int32_t label_dx, ColorRef back, ColorRef front)
{
    dc.move_to(origin.x, origin.y);
    dc.line_to(origin.x + length, origin.y);
    dc.move_to(origin.x, origin.y);
    dc.line_to(origin.x, origin.y - full_value * pixels_per_unit);
    // step must be above 0, or the loop would not end. It begins at step, so the base line gets no
    // figure; with step 10 and 3 pixels a unit the lines are 30 pixels apart.
    for (int32_t v = step; v <= full_value; v += step) {
        const int32_t y = origin.y - pixels_per_unit * v;
        dc.move_to(origin.x - 4, y);
        dc.line_to(origin.x + length, y);
        // The back copy goes first so that the front one, a pixel up and left, covers it.
        text_at(dc, origin.x - label_dx, y - 8, std::to_string(v), back);
        text_at(dc, origin.x - label_dx - 1, y - 9, std::to_string(v), front);
    }
}

void draw_major_graphs(DeviceContext& dc, const MajorGraphLayout& layout, const std::vector<MajorFigures>& majors,
                       const MajorGraphTexts& texts)
{
    // The pie, counter-clockwise from the circle's right-hand point in list order.
    const std::vector<float> ends = pie_slice_ends(majors);
    const Rect& pie = layout.pie;
    Point start{pie.right, pie.top + pie.width() / 2 - 1};
    bool any = false;
    for (size_t i = 0; i < majors.size(); ++i) {
        // A major without figures adds no slice and leaves start alone, so the next slice begins
        // where the last drawn one ended.
        if (majors[i].total() == 0) continue;
        any = true;
        const Point end = circle_point(pie, ends[i]);
        draw_with_brush(dc, majors[i].color,
                        [&] { dc.pie(pie.left, pie.top, pie.right, pie.bottom, start.x, start.y, end.x, end.y); });
        // Reusing the rounded end point as the next start makes neighbours share a radius, without
        // gap or overlap.
        start = end;
    }
    if (!any && !majors.empty() && layout.outline_without_figures) {
        const Brush before = dc.select_brush(Brush::none());
        // For a 144-pixel pie this point falls one pixel below the starting row, so the outline
        // runs almost all the way round. The empty brush leaves the background visible inside.
        const Point end = circle_point(pie, full_circle);
        dc.pie(pie.left, pie.top, pie.right, pie.bottom, start.x, start.y, end.x, end.y);
        dc.select_brush(before);
    }

    draw_text_in_rectangle(dc, dc, texts.title, layout.title, text_right, arial_14_semibold_font(), white_color,
                           black_color, true, false, false);
    for (int32_t i = 1; i <= int32_t(majors.size()); ++i) {
        const Rect box = layout.legend_box(i);
        draw_with_brush(dc, majors[size_t(i - 1)].color,
                        [&] { dc.rectangle(box.left, box.top, box.right, box.bottom); });
        // A names list shorter than the majors gives an empty name rather than a read past its
        // end.
        const std::string& name = size_t(i - 1) < texts.names.size() ? texts.names[size_t(i - 1)] : std::string();
        draw_text_in_rectangle(dc, dc, name, Rect{box.right + 8, box.top + 1, box.right + 200, box.bottom + 1},
                               text_left, arial_14_semibold_font(), black_color, silver_font_color, true, false, false);
    }

    draw_value_grid(dc, layout.origin, MajorGraphLayout::axis_length, layout.full_value, MajorGraphLayout::grid_step,
                    MajorGraphLayout::pixels_per_unit, layout.grid_label_dx, grey_color, black_color);

    for (int32_t group = 0; group < 3; ++group) {
        const int32_t x = layout.group_x[size_t(group)];
        // The label is centred over 108 pixels, the width of six bars, whatever the number of
        // majors.
        draw_text_in_rectangle(dc, dc, texts.labels[size_t(group)],
                               Rect{x, layout.labels_top, x + 108, layout.labels_top + layout.labels_height},
                               text_centred, arial_14_semibold_font(), black_color, silver_font_color, true, false,
                               false);
        for (int32_t i = 1; i <= int32_t(majors.size()); ++i) {
            const int32_t v = majors[size_t(i - 1)].values[size_t(group)];
            const Rect r = layout.bar(group, i, v);
            draw_with_brush(dc, majors[size_t(i - 1)].color, [&] { dc.rectangle(r.left, r.top, r.right, r.bottom); });
            // The same test as in bar, so the "+" marks exactly the bars that fill the scale.
            if (v >= layout.full_value) text_at(dc, r.left + 4, r.top - 1, "+", black_color);
        }
    }
}

std::optional<int32_t> major_figure_at(const MajorGraphLayout& layout, const std::vector<MajorFigures>& majors,
                                       int32_t x, int32_t y)
{
    // Tested first, so a legend box answers nothing even where it might overlap a bar or the pie's
    // box.
    for (int32_t i = 1; i <= int32_t(majors.size()); ++i)
        if (layout.legend_box(i).contains(x, y)) return std::nullopt;

    const Rect& pie = layout.pie;
    const int32_t r = pie.width() / 2;
    // Measured from the centre circle_point uses, with dy turned so that up is positive; otherwise
    // the angles would run against the drawn slices.
    const int32_t dx = x - (pie.left + r - 1), dy = (pie.top + r - 1) - y;
    if (pie.contains(x, y)) {
        if (dx * dx + dy * dy > r * r) return std::nullopt;
        float angle = std::atan2(float(dy), float(dx));
        // atan2 answers from −π to π, while slice ends count up from 0. Straight down is −1.57 and
        // becomes 4.71.
        if (angle < 0.0f) angle += 2.0f * float(M_PI);
        const std::vector<float> ends = pie_slice_ends(majors);
        float from = 0.0f;
        for (size_t i = 0; i < majors.size(); ++i) {
            // A slice includes its start and excludes its end, so a shared border belongs to the
            // later one. With totals 10, 0 and 30, angle 4.71 lies between 1.57 and 6.28 and gives
            // 30.
            if (majors[i].total() != 0 && angle >= from && angle < ends[i]) return majors[i].total();
            from = ends[i];
        }
        // A point in the pie's box never goes on to the bars, even when no slice holds it.
        return std::nullopt;
    }

    for (int32_t group = 0; group < 3; ++group)
        for (int32_t i = 1; i <= int32_t(majors.size()); ++i) {
            const int32_t v = majors[size_t(i - 1)].values[size_t(group)];
            // bar gives the drawn, possibly shortened rectangle, but the answer is the full value.
            if (layout.bar(group, i, v).contains(x, y)) return v;
        }
    return std::nullopt;
}

void draw_pointer_value(DeviceContext& dc, int32_t value, int32_t x, int32_t y, ColorRef color, ColorRef shade,
                        bool heavy_shade)
{
    draw_text_in_rectangle(dc, dc, std::to_string(value), Rect{x - 50, y - 1, x - 2, y + 17}, text_right,
                           arial_14_semibold_font(), color, shade, true, false, heavy_shade);
}

std::vector<int32_t> reported_majors(const Campaign& campaign)
{
    using C = CountryIdConstants;
    std::vector<int32_t> ids;
    // One pass per side puts the Allies first, and this order carries through to slices, bars and
    // legend.
    for (const Alignment side : {PoliticalAlignmentConstants::allied, PoliticalAlignmentConstants::axis})
        for (int32_t id = C::first_major; id <= C::last_major; ++id) {
            const Country& c = *campaign.country_array.item(id);
            // Without objectives in play a surrendered major stays listed.
            if (c.alignment == side && !(campaign.objectives && c.surrendered)) ids.push_back(id);
        }
    return ids;
}

BitmapPtr load_counter_sheet(const GameDialog& dialog)
{
    // Without a main window there is no path, which ends in the same Failure as a picture that was
    // not found. The path found is joined to execution_path before loading.
    const std::optional<std::string> path =
        dialog.main_window ? DialogHost(*dialog.main_window).bitmap_file_path("counter_sprites.bmp") : std::nullopt;
    if (!path) throw Failure("No picture counter_sprites.bmp in the Bitmaps folder");
    return load_bmp(file_system::native_path(dialog.execution_path + *path));
}

ColorRef counter_color(const DeviceContext& counter_sheet, int32_t id)
{
    // Ids count from 1 and counters are 128 pixels apart: id 1 reads x = 64, id 2 reads x = 192.
    // An id of 0 would fall left of the sheet.
    return counter_sheet.get_pixel(128 * id - 64, 32);
}

} // namespace qvk
