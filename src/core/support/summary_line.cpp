/*
 * Packs a text and a country id into one string and splits it again, using the length of the digit
 * run at the end of the line to decide where the text stops.
 */
#include "support/summary_line.h"

#include <cctype>

namespace qvk {

namespace {

constexpr int32_t last_country_id = 45;

int32_t flag_of(int32_t id) { return id == 0 || id > last_country_id ? no_flag_id : id; }

} // namespace

std::string summary_line(std::string_view text, int32_t country_id)
{
    std::string line(text);
    // The cast keeps bytes above 127, as in UTF-8 letters, from reaching isdigit as negative
    // values, which is undefined.
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line.back()))) line += ' ';
    return line + std::to_string(country_id);
}

SummaryLine read_summary_line(std::string_view line)
{
    size_t start = line.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(line[start - 1]))) --start;
    const size_t digits = line.size() - start;
    if (digits == 0) return {std::string(line), no_flag_id};
    // Callers pass at most the last two digits, so stoi cannot overflow however long the run is.
    auto value = [&](size_t from) { return std::stoi(std::string(line.substr(from))); };
    if (start > 0 && line[start - 1] == ' ' && digits <= 2)
        return {std::string(line.substr(0, start - 1)), flag_of(value(start))};
    if (digits <= 2) return {std::string(line.substr(0, start)), flag_of(value(start))};
    const size_t two = line.size() - 2;
    const int32_t last_two = value(two);
    // "in 194212" gives "in 1942" and 12; "in 19405" gives "in 1940" and 5, because 05 is no
    // two-digit id.
    if (line[two] != '0' && last_two >= 10 && last_two <= last_country_id)
        return {std::string(line.substr(0, two)), last_two};
    return {std::string(line.substr(0, line.size() - 1)), flag_of(value(line.size() - 1))};
}

} // namespace qvk
