// The graphs with which the reports and losses dialogs compare the major powers: a pie of each major's
// total, a legend of coloured boxes with the majors' names, and three groups of bars (land, air, naval), one
// bar per major, each major in the colour of its unit counter; and the number behind the slice or bar under
// the mouse pointer.
//
// The slice or bar under the pointer is found from where it was drawn, not from the colour of the pixel
// there, so two majors of one colour, or a picture pixel of a major's colour, are never taken for another.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "support/held_in_32_bits.h"

namespace qvk {

class Campaign;
class LocalizationText;
class GameDialog;

// One major's figures: land, air and naval, in that order.
struct MajorFigures {
    int32_t id = 0;
    ColorRef color = 0;
    std::array<int32_t, 3> values{};
    int32_t total() const { return held_in_32_bits(int64_t(values[0]) + values[1] + values[2]); }
};

struct MajorGraphLayout {
    Rect pie;                   // the pie's bounding box, 144 × 144
    Point first_legend;         // the top-left corner of legend box 1; the boxes are 20 × 15, 25 pixels apart
    Rect title;                 // the title's rectangle, right-aligned
    Point origin;               // the bars' vertical axis and base line
    int32_t full_value = 50;    // the value at the top of the scale; a bar of this value or more is full, with "+"
    int32_t grid_label_dx = 19; // how far left of the axis the grid figures stand
    std::array<int32_t, 3> group_x{}; // the left edges of the land, air and naval groups
    int32_t labels_top = 0;
    int32_t labels_height = 17;
    bool outline_without_figures = false; // an empty circle when every total is 0 (else no pie)

    static constexpr int32_t pixels_per_unit = 3;
    static constexpr int32_t bar_width = 18;
    static constexpr int32_t axis_length = 410;
    static constexpr int32_t grid_step = 10;
    int32_t height() const { return full_value * pixels_per_unit; }
    Rect legend_box(int32_t i) const;                        // from 1
    Rect bar(int32_t group, int32_t i, int32_t value) const; // group 0 to 2, major i from 1
};

// The texts the graphs show, looked up by the dialog: the title, the three group labels and the names of
// the majors in list order.
struct MajorGraphTexts {
    std::string title;
    std::array<std::string, 3> labels;
    std::vector<std::string> names;
};

// The title "#REPORTS_TEXT_1=", the labels "#LAND=", "#AIR=" and "#NAVAL=" and the majors' names.
MajorGraphTexts major_graph_texts(const LocalizationText& texts, const std::vector<int32_t>& ids);

// The angle, in radians, at which each slice ends, counter-clockwise from the right-hand point of the
// circle; a full pie spans 6.28 (π taken as 3.14), as it is drawn. A major without figures ends where the
// one before it ended.
std::vector<float> pie_slice_ends(const std::vector<MajorFigures>& majors);

// The whole picture into the device context.
void draw_major_graphs(DeviceContext& dc, const MajorGraphLayout& layout, const std::vector<MajorFigures>& majors,
                       const MajorGraphTexts& texts);

// The figure under the point: a slice gives the major's total, a bar its value. None elsewhere (on a
// legend box, between the bars, above a bar, outside the circle).
std::optional<int32_t> major_figure_at(const MajorGraphLayout& layout, const std::vector<MajorFigures>& majors,
                                       int32_t x, int32_t y);

// The axes and the grid of a bar graph: the horizontal axis `length` long, the vertical one up to the top
// of the scale, a line every `step` with its figure written twice, `back` one pixel right of and below
// `front`, `label_dx` left of the axis.
void draw_value_grid(DeviceContext& dc, Point origin, int32_t length, int32_t full_value, int32_t step,
                     int32_t pixels_per_unit, int32_t label_dx, ColorRef back, ColorRef front);

// A number just left of the pointer, right-aligned in (x − 50, y − 1, x − 2, y + 17).
void draw_pointer_value(DeviceContext& dc, int32_t value, int32_t x, int32_t y, ColorRef color, ColorRef shade,
                        bool heavy_shade);

// The majors the reports compare, by id: the Allied majors, then the Axis majors, each in id order; a
// neutral major never, a surrendered one not while the campaign plays for its objectives.
std::vector<int32_t> reported_majors(const Campaign& campaign);

// The counter sheet ("counter_sprites.bmp" of the Bitmaps folder), whose counters give the majors' colours.
BitmapPtr load_counter_sheet(const GameDialog& dialog);
// The colour of the major's unit counter: the centre pixel of its counter in the first row of the sheet.
ColorRef counter_color(const DeviceContext& counter_sheet, int32_t id);

} // namespace qvk
