/*
 * Loads the campaign map from its text layers and answers questions about neighbouring tiles. The
 * owners layer is read first because it fixes the map's size and marks the sea, and the other
 * layers are checked against both. Named places and starting units come last, since their checks
 * look into the finished layers. The first fault throws, so a returned map has passed all the
 * checks. On such a map, link_mask and tile_picture use neighbour to step over the staggered grid
 * and derive a link pattern or a coast picture.
 */
#include "sample_map.h"

#include "art.h"

#include <set>
#include <sstream>
#include <stdexcept>

namespace qvk::sample {

namespace {

std::vector<std::string> lines_of(const std::string& path)
{
    std::istringstream in(read_text_file(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Files with Windows line ends would otherwise make each row one character too wide. Blank
        // lines are kept, and in a layer they count as rows.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Row and column are shown as passed, so callers add 1 to their zero-based positions. Since it
// never returns, code after a failed check can rely on what was checked.
[[noreturn]] void fault(const std::string& file, int row, int column, const std::string& what)
{
    throw std::runtime_error(file + ": row " + std::to_string(row) + ", column " + std::to_string(column) + ": " +
                             what);
}

} // namespace

void neighbour(int x, int y, int direction, int& nx, int& ny)
{
    // Odd columns sit half a tile lower, so a diagonal step changes y only for one parity: north
    // east of (4, 5) is (5, 4), and south west of (5, 4) is (4, 5) again. East and west skip a
    // column and keep y. `direction` must be 0 to 7, and the result may lie off the map.
    const bool even = x % 2 == 0;
    static const int dx[8] = {0, 1, 2, 1, 0, -1, -2, -1};
    nx = x + dx[direction];
    switch (direction) {
    case 0: ny = y - 1; break;
    case 1:
    case 7: ny = even ? y - 1 : y; break;
    case 3:
    case 5: ny = even ? y : y + 1; break;
    case 4: ny = y + 1; break;
    default: ny = y; break;
    }
}

int link_mask(const SampleMap& map, const std::vector<std::string>& layer, int x, int y)
{
    int mask = 0;
    for (int d = 0; d < 8; ++d) {
        int nx, ny;
        neighbour(x, y, d, nx, ny);
        // on_map must be tested first, because at() does no range check. Links to the north and
        // the south give 1 + 16 = 17.
        if (map.on_map(nx, ny) && map.at(layer, nx, ny) == '+') mask |= 1 << d;
    }
    return mask;
}

int tile_picture(const SampleMap& map, int x, int y)
{
    // Land (9) or water (0) of the 25 regions of the tile's 128 x 64 box: a region on the diamond takes
    // the tile's own ground, a region in a corner of the box the ground of the diagonal neighbour there.
    bool self = !map.is_sea(x, y);
    // Beyond the map's edge the ground goes on as the tile's own.
    auto land = [&](int nx, int ny) { return map.on_map(nx, ny) ? !map.is_sea(nx, ny) : self; };
    int signature[25];
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            // A sample point near the middle of each region: px runs 12, 37, 63, 88, 114 and py 6,
            // 18, 31, 44, 57.
            int px = c * 128 / 5 + 12, py = r * 64 / 5 + 6;
            bool ground = self;
            if (!on_tile_diamond(px, py)) {
                // Off the diamond, the quarter of the box tells which diagonal neighbour shows
                // there: region r = 0, c = 4 samples (114, 6) and so takes direction 1, north
                // east.
                int d = py < 32 ? (px < 64 ? 7 : 1) : (px < 64 ? 5 : 3);
                int nx, ny;
                neighbour(x, y, d, nx, ny);
                ground = land(nx, ny);
            }
            signature[r * 5 + c] = ground ? 9 : 0;
        }
    int sum = 0;
    for (int v : signature) sum += v;
    // Whole land or whole sea: one of the plain pictures, varied by position.
    if (sum == 225) return 67 + (x * 7 + y * 3) % 6;
    if (sum == 0) return 77 + (x * 5 + y * 11) % 4;
    // The plain picture remains the answer if no shape has the right centre.
    int best = self ? 67 : 77, best_distance = 1 << 30;
    for (int picture = 1; picture <= 66; ++picture) {
        const char* shape = tile_shape(picture);
        // Keep the tile's own ground at its centre, so land stays land and sea stays sea.
        if ((shape[12] - '0' >= 5) != self) continue;
        // Sum of squared differences over the 25 digits: a 9 against a 7 adds 4, against a 0 it
        // adds 81. On a tie the lower picture number wins.
        int distance = 0;
        for (int i = 0; i < 25; ++i) distance += (signature[i] - (shape[i] - '0')) * (signature[i] - (shape[i] - '0'));
        if (distance < best_distance) best_distance = distance, best = picture;
    }
    return best;
}

SampleMap read_sample_map(const std::string& folder, const std::vector<CountryInfo>& countries)
{
    SampleMap map;
    // Owner marks are the letters of the country table plus '~' for sea; a country with '-' has no
    // letter and cannot own tiles here.
    std::set<char> letters = {'~'};
    for (const auto& c : countries)
        if (c.map_letter != '-') letters.insert(c.map_letter);

    struct Layer {
        const char* file;
        std::vector<std::string>* lines;
        std::string allowed; // characters allowed on land; '~' marks sea where it is allowed
    };
    // Owners must stay first, as the loop takes the size and the sea tiles from it. Rivers and
    // weather have no '~', so the sea mark check passes them by.
    const Layer layers[] = {
        {"owners.txt", &map.owners, std::string(letters.begin(), letters.end())},
        {"terrain.txt", &map.terrain, ".FScbhMoDq~"},
        {"rivers.txt", &map.rivers, ".123456789abcdef"},
        {"roads.txt", &map.roads, ".+~"},
        {"rails.txt", &map.rails, ".+~"},
        {"resources.txt", &map.resources, ".KCPOMvF~"},
        {"weather.txt", &map.weather, "0123456"},
    };
    for (const auto& layer : layers) {
        *layer.lines = lines_of(folder + "/" + layer.file);
        auto& lines = *layer.lines;
        // True for the first layer only, since a height below 4 ends the reading here.
        if (map.height == 0) {
            map.height = static_cast<int>(lines.size());
            map.width = lines.empty() ? 0 : static_cast<int>(lines[0].size());
            if (map.width < 4 || map.height < 4) fault(layer.file, 1, 1, "the map needs at least 4 rows and 4 columns");
        }
        if (static_cast<int>(lines.size()) != map.height)
            fault(layer.file, static_cast<int>(lines.size()), 1,
                  "has " + std::to_string(lines.size()) + " rows, owners.txt " + std::to_string(map.height));
        for (int y = 0; y < map.height; ++y) {
            const std::string& row = lines[static_cast<size_t>(y)];
            if (static_cast<int>(row.size()) != map.width)
                fault(layer.file, y + 1, static_cast<int>(row.size()) + 1,
                      "rows must all be " + std::to_string(map.width) + " characters long");
            for (int x = 0; x < map.width; ++x) {
                char ch = row[static_cast<size_t>(x)];
                if (layer.allowed.find(ch) == std::string::npos)
                    fault(layer.file, y + 1, x + 1, std::string("unknown mark '") + ch + "'");
                bool sea = map.owners[static_cast<size_t>(y)][static_cast<size_t>(x)] == '~';
                bool sea_mark = ch == '~';
                if (layer.lines != &map.owners && layer.allowed.find('~') != std::string::npos && sea != sea_mark)
                    fault(layer.file, y + 1, x + 1,
                          sea ? "a sea tile must be marked '~'" : "a land tile cannot be marked '~'");
                // Rivers use '.' on sea tiles too, so they need a check of their own.
                if (layer.lines == &map.rivers && sea && ch != '.')
                    fault(layer.file, y + 1, x + 1, "a river on a sea tile");
            }
        }
    }

    for (const auto& line : lines_of(folder + "/names.txt")) {
        std::istringstream in(line);
        NamedPlace p;
        // Lines that do not begin with two whole numbers, such as blank ones, are skipped without
        // an error.
        if (!(in >> p.x >> p.y)) continue;
        std::getline(in >> std::ws, p.name);
        // The row and column reported are those of the tile on the map, not a place in names.txt.
        // The range test has to come before at().
        if (!map.on_map(p.x, p.y) || map.at(map.resources, p.x, p.y) == '.' || map.at(map.resources, p.x, p.y) == '~')
            fault("names.txt", p.y + 1, p.x + 1, "\"" + p.name + "\" names no resource");
        map.names.push_back(p);
    }

    std::set<std::pair<int, int>> taken;
    for (const auto& line : lines_of(folder + "/units.txt")) {
        std::istringstream in(line);
        StartUnit u;
        if (!(in >> u.x >> u.y >> u.country >> u.type)) continue;
        std::getline(in >> std::ws, u.name);
        if (!map.on_map(u.x, u.y)) fault("units.txt", u.y + 1, u.x + 1, u.name + " stands off the map");
        if (u.country < 1 || u.country > 45 || u.country == 7)
            fault("units.txt", u.y + 1, u.x + 1, u.name + ": no such country");
        if (u.type < 0 || u.type > 21) fault("units.txt", u.y + 1, u.x + 1, u.name + ": no such unit type");
        // Types 14 to 18, 20 and 21 are ships; 19 counts as a land unit.
        bool naval = (u.type >= 14 && u.type <= 18) || u.type >= 20;
        // Ports are land tiles, because the resources layer must show '~' on sea. A port is thus
        // the one kind of land tile where a ship may start, and land units may start there too.
        bool port = map.at(map.resources, u.x, u.y) == 'P';
        if (naval && !map.is_sea(u.x, u.y) && !port) fault("units.txt", u.y + 1, u.x + 1, u.name + ": a ship on land");
        if (!naval && map.is_sea(u.x, u.y)) fault("units.txt", u.y + 1, u.x + 1, u.name + ": a land unit at sea");
        // insert reports false for a position already in the set, so the second unit on a tile is
        // the one named.
        if (!taken.insert({u.x, u.y}).second)
            fault("units.txt", u.y + 1, u.x + 1, u.name + ": the tile already holds a unit");
        map.units.push_back(u);
    }
    return map;
}

} // namespace qvk::sample
