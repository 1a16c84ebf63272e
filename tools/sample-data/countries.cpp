/*
 * Turns the country table, a text file with one country per line, into a vector of CountryInfo.
 * The file is read whole, then split into lines and fields, and each colour text goes through
 * parse_colour. A country's id is also its index in the result, and a table that breaks this, or
 * has the wrong number of countries, ends in an exception.
 */
#include "countries.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qvk::sample {

std::string read_text_file(const std::string& path)
{
    // Binary mode keeps line ends as they are, so a "\r" can reach the callers; read_countries
    // strips it from names.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Colour parse_colour(const std::string& hex)
{
    if (hex.size() != 7 || hex[0] != '#') throw std::runtime_error("bad colour " + hex);
    // For "#FF8000" the value is 0xFF8000, and the shifts give red 255, green 128, blue 0.
    unsigned long v = std::stoul(hex.substr(1), nullptr, 16);
    return rgb(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
}

std::vector<CountryInfo> read_countries(const std::string& path)
{
    std::istringstream in(read_text_file(path));
    std::vector<CountryInfo> countries;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are skipped, so error messages give the line's
        // real place in the file.
        ++number;
        if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream fields(line);
        CountryInfo c;
        std::string colour, flag;
        int mirrored = 0, alignment = 0;
        fields >> c.id >> c.map_letter >> colour >> flag >> alignment >> c.parent >> c.allied_parent >> c.axis_parent >>
            c.activation >> c.mpp >> c.industry >> mirrored >> c.controller;
        // The name comes last and takes the rest of the line, so it may contain spaces.
        std::getline(fields >> std::ws, c.name);
        if (!fields && !fields.eof()) throw std::runtime_error(path + ":" + std::to_string(number) + ": bad line");
        if (c.id != static_cast<int>(countries.size()))
            throw std::runtime_error(path + ":" + std::to_string(number) + ": ids must run 0, 1, 2, ...");
        while (!c.name.empty() && (c.name.back() == '\r' || c.name.back() == ' ')) c.name.pop_back();
        c.colour = parse_colour(colour);
        c.mirrored = mirrored != 0;
        c.alignment = static_cast<Alignment>(alignment);
        auto colon = flag.find(':');
        // "v3:#FF0000,#00FF00" gives the pattern "v3" and two colours. Without a colon the whole
        // text is the pattern, and the country's own colour becomes the single flag colour.
        c.flag_pattern = flag.substr(0, colon);
        std::istringstream list(colon == std::string::npos ? "" : flag.substr(colon + 1));
        for (std::string item; std::getline(list, item, ',');) c.flag_colours.push_back(parse_colour(item));
        if (c.flag_colours.empty()) c.flag_colours.push_back(c.colour);
        countries.push_back(c);
    }
    if (countries.size() != 46) throw std::runtime_error(path + ": expected the 46 countries 0 to 45");
    return countries;
}

} // namespace qvk::sample
