// The small texts and pictures of the panels that follow from a few values alone: the date line, the turn
// clock, the experience medals and the experience number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/color.h"
#include "support/stored_containers.h"

namespace qvk {

// "day. month year" for the international format (1), else "month day, year".
std::string date_line(int32_t day, const std::string& month_name, int32_t year, int32_t date_format);

// The turn clock of a timed network turn: minutes and seconds left, as drawn and in which colour (pink in
// the last minute); none when the time is up, and two blanks alone from an hour on.
struct ClockText {
    std::string text;
    ColorRef color;
};
std::optional<ClockText> turn_clock_text(int32_t minutes, int32_t seconds);

// The five medals' levels (1 to 4) for an experience: each third of a point raises one medal a level.
std::array<int32_t, 5> experience_medal_levels(float experience);
// The two bonus medals' levels for the computer's experience bonus (0 to 2 in steps of 0.5).
std::array<int32_t, 2> bonus_medal_levels(float bonus);
// The experience as the text line writes it after its "=": one decimal when it is short, else two.
std::string experience_number(float experience);

// Item i of a name list, or an empty text for an index the list does not have (ids come from campaign
// files).
inline std::string name_of(const Array<std::string>& names, int32_t i)
{
    return names.valid_index(i) ? names.item(i) : std::string();
}

// A number in the shortest general form ("%g").
std::string general_number(double value);

} // namespace qvk
