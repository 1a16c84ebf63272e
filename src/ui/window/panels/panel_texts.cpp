/*
 * Turns plain values into the strings, colours and medal levels the panels show. The functions
 * work from their arguments alone and keep no state, so they may be called in any order.
 */
#include "window/panels/panel_texts.h"

#include <algorithm>
#include <cstdio>

#include "support/draw_text_routines.h"

namespace qvk {

std::string date_line(int32_t day, const std::string& month_name, int32_t year, int32_t date_format)
{
    if (date_format == 1) return std::to_string(day) + ". " + month_name + " " + std::to_string(year);
    return month_name + " " + std::to_string(day) + ", " + std::to_string(year);
}

std::optional<ClockText> turn_clock_text(int32_t minutes, int32_t seconds)
{
    // Zero minutes and zero seconds still give "0:00" in pink; it takes a negative part to give no
    // text.
    if (minutes < 0 || seconds < 0) return std::nullopt;
    const std::string clock = std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
    if (minutes < 1) return ClockText{clock + "  ", pink_font_color};
    if (minutes > 59) return ClockText{"  ", soft_grey_font_color};
    return ClockText{clock + "  ", soft_grey_font_color};
}

std::array<int32_t, 5> experience_medal_levels(float experience)
{
    static constexpr float thresholds[] = {0.33f, 0.66f, 1.0f,  1.33f, 1.66f, 2.0f,  2.33f, 2.66f,
                                           3.0f,  3.33f, 3.66f, 4.0f,  4.33f, 4.66f, 5.0f};
    const int32_t reached =
        int32_t(std::count_if(std::begin(thresholds), std::end(thresholds), [&](float t) { return experience >= t; }));
    std::array<int32_t, 5> levels{};
    // Each medal takes up to three thresholds before the next one rises: 1.5 passes four, so the
    // levels are 4, 2, 1, 1, 1.
    for (int32_t k = 0; k < 5; ++k) levels[size_t(k)] = 1 + std::min(3, std::max(0, reached - 3 * k));
    return levels;
}

std::array<int32_t, 2> bonus_medal_levels(float bonus)
{
    // The options give 0, 0.5, 1, 1.5 or 2; anything between goes to the nearest of them.
    if (bonus < 0.25f) return {1, 1};
    if (bonus < 0.75f) return {2, 1};
    if (bonus < 1.25f) return {4, 1};
    if (bonus < 1.75f) return {4, 2};
    return {4, 4};
}

std::string general_number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string experience_number(float experience)
{
    char text[32];
    // The length of the general form picks the decimals: 2 gives "2.0" and 1.5 stays "1.5", while
    // 1.25 has four characters and gives "1.25".
    std::snprintf(text, sizeof text, general_number(experience).size() <= 3 ? "%.1f" : "%.2f", double(experience));
    return text;
}

} // namespace qvk
