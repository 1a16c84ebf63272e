// The lines of the turn's summaries (losses, activity, research) and of the missed messages: the text to
// show followed directly by the decimal id of the country whose flag frames it. Saved games hold them in
// this form.
//
// A text that itself ends in a digit ("… in 1942") would run into the id, so the writer puts one blank
// between such a text and the id. The reader takes the digits at the end of the line as the id:
// - after a blank, or after a letter or sign when there are one or two of them, they are the id, and the
//   text is what comes before (without that blank);
// - a longer run of digits straight after the text (lines written without the blank) ends in the id: its
//   last two digits when they name a country from 10 to 45, else its last digit; the text keeps the rest.
// An id of 0 or 7 (the neutral entry), a line without digits at its end, and an id past the last country
// mean no flag.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qvk {

inline constexpr int32_t no_flag_id = 7;

// The stored line for a text about a country.
std::string summary_line(std::string_view text, int32_t country_id);

struct SummaryLine {
    std::string text;
    int32_t country_id = no_flag_id; // no_flag_id for a line without a flag
};

SummaryLine read_summary_line(std::string_view line);

} // namespace qvk
