// The sample campaign's map as its text layers hold it (data/map), checked and ready to build.
#pragma once

#include "countries.h"

#include <string>
#include <vector>

namespace qvk::sample {

struct NamedPlace {
    int x = 0, y = 0;
    std::string name;
};

struct StartUnit {
    int x = 0, y = 0, country = 0, type = 0;
    std::string name;
};

struct SampleMap {
    int width = 0, height = 0;
    std::vector<std::string> owners, terrain, rivers, roads, rails, resources, weather;
    std::vector<NamedPlace> names;
    std::vector<StartUnit> units;

    bool is_sea(int x, int y) const { return owners[static_cast<size_t>(y)][static_cast<size_t>(x)] == '~'; }
    bool on_map(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    char at(const std::vector<std::string>& layer, int x, int y) const
    {
        return layer[static_cast<size_t>(y)][static_cast<size_t>(x)];
    }
};

// Reads and checks the layers of `folder` against the country table; throws std::runtime_error naming
// the file, the row and the column of the first fault.
SampleMap read_sample_map(const std::string& folder, const std::vector<CountryInfo>& countries);

// The neighbour of (x, y) in direction 0 north, 1 north east ... 7 north west on the staggered grid.
void neighbour(int x, int y, int direction, int& nx, int& ny);

// The directions (bit n for direction n) toward the neighbouring tiles that carry the same layer mark.
int link_mask(const SampleMap& map, const std::vector<std::string>& layer, int x, int y);

// The tile picture (1 to 80) that best shows a tile with its land and sea neighbours.
int tile_picture(const SampleMap& map, int x, int y);

} // namespace qvk::sample
