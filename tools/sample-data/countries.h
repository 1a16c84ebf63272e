// The country table of the sample data (data/countries.txt): colours and flags for the pictures,
// sides and starting values for the campaign.
#pragma once

#include "picture.h"
#include "support/political_alignments.h"

#include <string>
#include <vector>

namespace qvk::sample {

struct CountryInfo {
    int id = 0;
    char map_letter = '-';
    Colour colour;
    std::string flag_pattern; // "v3", "nordic", ...
    std::vector<Colour> flag_colours;
    Alignment alignment = Alignment::neutral;
    int parent = 0, allied_parent = 0, axis_parent = 0;
    int activation = 0, mpp = 0, industry = 0;
    bool mirrored = false;
    int controller = 0;
    std::string name;
};

// The 46 countries in id order; throws with the line number on a malformed line.
std::vector<CountryInfo> read_countries(const std::string& path);

Colour parse_colour(const std::string& hex); // "#RRGGBB"

// Reads a whole text file; throws when it cannot be read.
std::string read_text_file(const std::string& path);

} // namespace qvk::sample
