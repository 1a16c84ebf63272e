// The sample map's text layers: the checks that tell a map maker what is wrong, and the map itself.
#include "sample_map.h"

#include "art.h"
#include "rule_tables.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace sample_map_test {

using qvk::sample::read_countries;
using qvk::sample::read_sample_map;
using qvk::sample::SampleMap;

const auto& countries()
{
    static const auto table = read_countries(std::string(QVK_SAMPLE_DATA_SOURCE) + "/countries.txt");
    return table;
}

// A 4 x 4 map: France ('F') on the left half, sea on the right; one port with a name and two units.
std::map<std::string, std::string> small_map()
{
    return {
        {"owners.txt", "FF~~\nFF~~\nFF~~\nFF~~\n"},
        {"terrain.txt", "..~~\n.F~~\n.M~~\n..~~\n"},
        {"rivers.txt", "....\n.3..\n....\n....\n"},
        {"roads.txt", "++~~\n+.~~\n..~~\n..~~\n"},
        {"rails.txt", "..~~\n..~~\n..~~\n..~~\n"},
        {"resources.txt", "K.~~\n.P~~\n..~~\n..~~\n"},
        {"weather.txt", "1111\n1111\n1111\n1111\n"},
        {"names.txt", "0 0 Paris\n1 1 Brest\n"},
        {"units.txt", "0 1 2 1 I Corps\n2 2 2 14 Dunkerque\n"},
    };
}

SampleMap read_small(const std::map<std::string, std::string>& files)
{
    qvk::testing::TemporaryFolder folder;
    for (const auto& [name, text] : files) folder.write(name, text);
    return read_sample_map(folder.native().string(), countries());
}

TEST(SampleMap, ReadsAWellFormedMap)
{
    SampleMap map = read_small(small_map());
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.height, 4);
    EXPECT_TRUE(map.is_sea(2, 0));
    EXPECT_FALSE(map.is_sea(1, 3));
    ASSERT_EQ(map.names.size(), 2u);
    EXPECT_EQ(map.names[1].name, "Brest");
    ASSERT_EQ(map.units.size(), 2u);
    EXPECT_EQ(map.units[1].type, 14);
    EXPECT_EQ(map.units[1].name, "Dunkerque");
}

TEST(SampleMap, NamesTheFileRowAndColumnOfAFault)
{
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"terrain.txt", "..~~\n.F~\n.M~~\n..~~\n", "terrain.txt: row 2, column 4: rows must all be 4 characters long"},
        {"terrain.txt", "..~~\n.F~~\n.M~~\n", "terrain.txt: row 3, column 1: has 3 rows, owners.txt 4"},
        {"terrain.txt", "..~~\n.X~~\n.M~~\n..~~\n", "terrain.txt: row 2, column 2: unknown mark 'X'"},
        {"owners.txt", "FF~~\nFF~~\nF#~~\nFF~~\n", "owners.txt: row 3, column 2: unknown mark '#'"},
        {"terrain.txt", "..~.\n.F~~\n.M~~\n..~~\n", "terrain.txt: row 1, column 4: a sea tile must be marked '~'"},
        {"resources.txt", "~.~~\n.P~~\n..~~\n..~~\n",
         "resources.txt: row 1, column 1: a land tile cannot be marked '~'"},
        {"rivers.txt", "..1.\n....\n....\n....\n", "rivers.txt: row 1, column 3: a river on a sea tile"},
        {"names.txt", "1 0 Nowhere\n", "names.txt: row 1, column 2: \"Nowhere\" names no resource"},
        {"units.txt", "2 0 2 1 Drowned Corps\n", "units.txt: row 1, column 3: Drowned Corps: a land unit at sea"},
        {"units.txt", "0 2 2 15 Beached Cruiser\n", "units.txt: row 3, column 1: Beached Cruiser: a ship on land"},
        {"units.txt", "0 0 2 1 A\n0 0 2 2 B\n", "units.txt: row 1, column 1: B: the tile already holds a unit"},
        {"units.txt", "0 0 7 1 Nobody's Corps\n", "units.txt: row 1, column 1: Nobody's Corps: no such country"},
        {"units.txt", "0 0 2 22 Mystery\n", "units.txt: row 1, column 1: Mystery: no such unit type"},
        {"units.txt", "9 0 2 1 Far Away\n", "units.txt: row 1, column 10: Far Away stands off the map"},
    };
    for (const auto& c : cases) {
        auto files = small_map();
        files[c.file] = c.text;
        try {
            read_small(files);
            ADD_FAILURE() << "no fault found for " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SampleMap, NeighboursFollowTheStaggeredColumns)
{
    // Even column: the diagonal neighbours lie in rows y - 1 and y; odd column: in rows y and y + 1.
    const int even[8][2] = {{4, 4}, {5, 4}, {6, 5}, {5, 5}, {4, 6}, {3, 5}, {2, 5}, {3, 4}};
    const int odd[8][2] = {{5, 4}, {6, 5}, {7, 5}, {6, 6}, {5, 6}, {4, 6}, {3, 5}, {4, 5}};
    for (int d = 0; d < 8; ++d) {
        int nx, ny;
        qvk::sample::neighbour(4, 5, d, nx, ny);
        EXPECT_EQ(nx, even[d][0]) << d;
        EXPECT_EQ(ny, even[d][1]) << d;
        qvk::sample::neighbour(5, 5, d, nx, ny);
        EXPECT_EQ(nx, odd[d][0]) << d;
        EXPECT_EQ(ny, odd[d][1]) << d;
    }
}

TEST(SampleMap, RoadsJoinTheirNeighbours)
{
    SampleMap map = read_small(small_map());
    // From (0, 0), an even column, the road tile (1, 0) lies south east and (0, 1) south.
    EXPECT_EQ(qvk::sample::link_mask(map, map.roads, 0, 0), (1 << 3) | (1 << 4));
    // From (1, 1), an odd column, (1, 0) lies north and (0, 1) north west.
    EXPECT_EQ(qvk::sample::link_mask(map, map.roads, 1, 1), (1 << 0) | (1 << 7));
}

TEST(SampleMap, TilePicturesShowTheirGround)
{
    SampleMap map = read_small(small_map());
    int inland = qvk::sample::tile_picture(map, 0, 2);
    int coast = qvk::sample::tile_picture(map, 1, 2);
    int open_sea = qvk::sample::tile_picture(map, 3, 1);
    int sea_by_coast = qvk::sample::tile_picture(map, 2, 1);
    EXPECT_GE(open_sea, 77);
    EXPECT_LE(open_sea, 80);
    EXPECT_LE(coast, 72);
    EXPECT_LE(inland, 72);
    // A tile's picture keeps its own ground at the centre of the diamond.
    EXPECT_GE(qvk::sample::tile_shape(coast)[12], '5');
    EXPECT_LT(qvk::sample::tile_shape(sea_by_coast)[12], '5');
}

TEST(SampleMap, TheEuropeMapHoldsTheWarsCountries)
{
    SampleMap map = read_sample_map(std::string(QVK_SAMPLE_DATA_SOURCE) + "/map", countries());
    EXPECT_EQ(map.width, 150);
    EXPECT_EQ(map.height, 60);
    std::map<char, int> tiles;
    for (const auto& row : map.owners)
        for (char c : row) ++tiles[c];
    // Every country with a map letter owns land; the majors own a good deal of it.
    for (const auto& c : countries()) {
        if (c.map_letter == '-') continue;
        EXPECT_GT(tiles[c.map_letter], 0) << c.name;
        if (c.id >= 1 && c.id <= 6) {
            EXPECT_GE(tiles[c.map_letter], 40) << c.name;
        }
    }
    // Each major power has a capital on its own land and units to start with.
    std::set<int> with_capital, with_units;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (map.at(map.resources, x, y) == 'K')
                for (const auto& c : countries())
                    if (c.map_letter == map.at(map.owners, x, y)) with_capital.insert(c.id);
    for (const auto& u : map.units) with_units.insert(u.country);
    for (int major = 1; major <= 6; ++major) {
        EXPECT_TRUE(with_capital.count(major)) << major;
        EXPECT_TRUE(with_units.count(major)) << major;
    }
}

// The game shows a unit by its name followed by its kind ("10th Army"): no name of the map says the kind
// again.
TEST(SampleMap, NoUnitsNameEndsInItsKind)
{
    const std::string source = QVK_SAMPLE_DATA_SOURCE;
    const auto tables = qvk::sample::read_rule_tables(source + "/units.txt", source + "/rules.txt");
    const SampleMap map = read_sample_map(source + "/map", countries());
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    ASSERT_FALSE(map.units.empty());
    for (const auto& u : map.units) {
        ASSERT_LT(static_cast<size_t>(u.type), tables.units.size()) << u.name;
        // Every word of the kind counts ("Group" of "Tank group" too).
        std::string kind = lower(tables.units[static_cast<size_t>(u.type)].name);
        const std::string name = lower(u.name);
        for (size_t start = 0; start < kind.size();) {
            const size_t end = std::min(kind.find(' ', start), kind.size());
            const std::string word = kind.substr(start, end - start);
            const bool ends_in_word =
                name == word ||
                (name.size() > word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0 &&
                 name[name.size() - word.size() - 1] == ' ');
            EXPECT_FALSE(ends_in_word) << u.name << " (" << kind << ")";
            start = end + 1;
        }
    }
}

// A minor's headquarters carries its country's flag, as the country's capital does: none starts on its capital,
// where the two flags would stand side by side.
TEST(SampleMap, NoMinorsHeadquartersStartsOnItsCapital)
{
    const SampleMap map = read_sample_map(std::string(QVK_SAMPLE_DATA_SOURCE) + "/map", countries());
    int minor_headquarters = 0;
    for (const auto& u : map.units) {
        if (u.type != 0 || u.country < 8) continue;
        ++minor_headquarters;
        char letter = '-';
        for (const auto& c : countries())
            if (c.id == u.country) letter = c.map_letter;
        EXPECT_FALSE(map.at(map.resources, u.x, u.y) == 'K' && map.at(map.owners, u.x, u.y) == letter) << u.name;
    }
    EXPECT_GT(minor_headquarters, 0) << "Poland has its high command";
}

} // namespace sample_map_test
