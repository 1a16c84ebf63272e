/*
 * Checks the map maker at two levels: its functions on pictures held in memory, and the built
 * program on BMP files in a temporary folder. The first tests follow the path of the data, from
 * raw pixel value to region, tile signature, candidate ids, closest reference and finished grid.
 * The later ones share a fixture that writes an overlay and a source, runs the program through the
 * shell in that folder and reads back the map, the captured output and the exit code. The pictures
 * must be written before the program is run, and each run replaces the captured output of the one
 * before.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap_writer.h"
#include "cartograph.h"
#include "fixtures/build_folders.h"
#include "temporary_folder.h"

namespace qvk::cartograph {
namespace cartograph_test {

// A picture held in memory, one to four bytes a pixel.
struct MemoryPicture {
    // The picture's pixels pointer refers to this buffer, so the buffer must keep its size and
    // outlive every use of the picture.
    std::vector<uint8_t> bytes;
    Picture picture;

    MemoryPicture(int width, int height, int bytes_per_pixel, int padding = 0)
    {
        picture.width = width;
        picture.height = height;
        picture.bytes_per_pixel = bytes_per_pixel;
        // Padding makes the pitch longer than the row's pixels, so code that steps by width
        // instead of pitch reads the wrong bytes.
        picture.pitch = width * bytes_per_pixel + padding;
        bytes.assign(static_cast<std::size_t>(picture.pitch) * height, 0);
        picture.pixels = bytes.data();
    }
    void set(int x, int y, uint32_t value)
    {
        uint8_t* p = bytes.data() + y * picture.pitch + x * picture.bytes_per_pixel;
        // Writes the low byte first and drops what does not fit: 255 in a three-byte picture
        // becomes FF 00 00, which is the raw value 255 and not white.
        for (int i = 0; i < picture.bytes_per_pixel; ++i) p[i] = value >> (8 * i) & 0xFF;
    }
};

// The inverse of region_index: the region's row in a 5 x 5 square gives red and its column blue,
// in steps of 32 from 64, with green fixed at 128. Region 8 is row 1, column 3: red 96, blue 160,
// so 0x6080A0.
uint32_t region_colour(int region) { return (64 + 32 * (region / 5)) << 16 | 128 << 8 | (64 + 32 * (region % 5)); }

TEST(CartographPixels, RawValuesLowByteFirst)
{
    struct Case {
        int bytes_per_pixel;
        uint32_t expected;
    } cases[] = {{1, 0x11}, {2, 0x2211}, {3, 0x332211}, {4, 0x44332211}, {5, 0}};
    // Five bytes a pixel is no supported size and must read as 0, although the bytes there are
    // set.
    for (const Case& c : cases) {
        MemoryPicture picture(3, 2, c.bytes_per_pixel, 3);
        // The last pixel of the second row: it is found only if the three padding bytes of the
        // first row are skipped.
        uint8_t* p = picture.bytes.data() + picture.picture.pitch + 2 * c.bytes_per_pixel;
        for (int i = 0; i < c.bytes_per_pixel; ++i) p[i] = static_cast<uint8_t>(0x11 * (i + 1));
        EXPECT_EQ(get_pixel(picture.picture, 2, 1), c.expected) << c.bytes_per_pixel;
        // The pixel to the left stays 0, so a read that starts too early or runs too far shows up
        // here.
        EXPECT_EQ(get_pixel(picture.picture, 1, 1), 0u);
    }
}

TEST(CartographRegions, GreenHalfAndFiveStepsOfRedAndBlue)
{
    // The refused values miss by one part each: green 0x7F, red 0x50 between two steps, red 0xE0
    // past the fifth step 0xC0, blue 0x20 below the first, and a fourth byte that is not 0. Black
    // and white belong to no region either.
    struct Case {
        uint32_t value;
        int region;
    } cases[] = {
        {0x408040, 0},  {0xC080C0, 24}, {0x6080A0, 8},  {0xA08060, 16},   {0x408060, 1},  {0x407F40, -1},
        {0x508040, -1}, {0xE08040, -1}, {0x408020, -1}, {0x01408040, -1}, {0x000000, -1}, {0xFFFFFF, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(region_index(c.value), c.region) << std::hex << c.value;
    for (int region = 0; region < 25; ++region) EXPECT_EQ(region_index(region_colour(region)), region);
}

// The digits fit ten times the region's other pixels, divided by its pixel count plus one and
// rounded down. The plus one keeps a wholly dark region at 9 at most, so the signature stays one
// character a region: 16 dark pixels give 160 div 17 = 9.
TEST(CartographSignature, DigitIsTheShareOfOtherPixels)
{
    // Region 3 holds 39 pixels of the tile: 30 dark and 9 of value 255 give 300 div 40 = 7.
    MemoryPicture overlay(40, 1, 3);
    MemoryPicture source(40, 1, 3);
    // The source keeps one dark pixel at x = 39, under the white overlay pixel; counting it would
    // break the rule that pixels of no region are ignored.
    for (int x = 0; x < 39; ++x) {
        overlay.set(x, 0, region_colour(3));
        source.set(x, 0, x < 30 ? 0x000000 : 255);
    }
    overlay.set(39, 0, 0xFFFFFF); // no region: not counted
    EXPECT_EQ(tile_signature(source.picture, overlay.picture, 0, 0), "0007000000000000000000000");

    // One dark pixel alone is 10 div 2 = 5; a region of value-255 pixels stays 0.
    MemoryPicture small_overlay(2, 1, 3);
    // Two regions of one pixel each, the first and the last, also pin the order of the digits:
    // region 0 stands leftmost.
    small_overlay.set(0, 0, region_colour(0));
    small_overlay.set(1, 0, region_colour(24));
    MemoryPicture small_source(2, 1, 3);
    small_source.set(1, 0, 255);
    EXPECT_EQ(tile_signature(small_source.picture, small_overlay.picture, 0, 0), "5000000000000000000000000");

    // Tile pixels that fall outside the source are not counted.
    EXPECT_EQ(tile_signature(small_source.picture, small_overlay.picture, 1, 0), "0000000000000000000000000");
    // The source has a single row, so no pixel of this tile lies on it; a region with nothing
    // counted gives 0 and not a division by zero or a dark digit.
    EXPECT_EQ(tile_signature(small_source.picture, small_overlay.picture, 0, 1), "0000000000000000000000000");
}

// Fields are numbered from 1.
TEST(CartographLists, FieldsAndMembership)
{
    EXPECT_EQ(nth_field("1*22*333", '*', 1), "1");
    EXPECT_EQ(nth_field("1*22*333", '*', 2), "22");
    EXPECT_EQ(nth_field("1*22*333", '*', 3), "333");
    // Past the last field the answer is the empty string, the same as for an empty field, so a
    // scan that ends on an empty answer cannot see beyond a gap.
    EXPECT_EQ(nth_field("1*22*333", '*', 4), "");
    EXPECT_EQ(nth_field("1**3", '*', 3), "3");

    EXPECT_TRUE(id_in_list(22, "1*22*333"));
    EXPECT_TRUE(id_in_list(333, "1*22*333"));
    // Ids are compared as whole fields: 2 is a part of 22 but no member.
    EXPECT_FALSE(id_in_list(2, "1*22*333"));
    EXPECT_FALSE(id_in_list(3, "1**3")); // the scan stops at the empty field
    EXPECT_FALSE(id_in_list(0, ""));
}

TEST(CartographTables, EveryTileIdHasBothListsAndTheReferencesAreWellFormed)
{
    // Ids run to 80 while the references have 77 positions, so the two numberings must not be
    // mixed up.
    for (int id = 1; id <= 80; ++id) {
        EXPECT_FALSE(lower_right_id_list(id).empty()) << id;
        EXPECT_FALSE(lower_left_id_list(id).empty()) << id;
    }
    EXPECT_EQ(lower_left_id_list(21), "26*23*62*1*47*36*17");
    EXPECT_EQ(lower_right_id_list(80), lower_right_id_list(3));
    for (int position = 1; position <= 77; ++position) {
        const ReferenceTile& reference = reference_tiles[position - 1];
        // One digit for each of the 25 regions, as tile_signature writes them.
        EXPECT_EQ(std::string(reference.signature).size(), 25u);
        // Positions 1 to 72 carry their own number, 73 to 76 carry ids 77 to 80, and 77 carries 42
        // a second time. Ids 73 to 76 therefore have neighbour lists but no reference.
        int expected_id = position <= 72 ? position : position <= 76 ? position + 4 : 42;
        EXPECT_EQ(reference.id, expected_id) << position;
    }
}

// The results are compared as text, so the order of the ids counts as well as the set.
TEST(CartographCandidates, IdsBelowRightOfAAlsoBelowLeftOfB)
{
    EXPECT_EQ(allowed_tile_ids(1, 2), "67*72*50*14*68*28*70*48*27*71*69");
    EXPECT_EQ(allowed_tile_ids(77, 77), "11*75*77*80*64*78*21*65*79*51*66*76*73*74");
    EXPECT_EQ(allowed_tile_ids(4, 1), ""); // nothing fits both: no constraint
    // Id 0 stands for no neighbour on that side and has no list, which leaves the result empty.
    EXPECT_EQ(allowed_tile_ids(0, 2), "");
    EXPECT_EQ(allowed_tile_ids(2, 0), "");
}

// The two numbers after the signature are the upper left and upper right neighbours; with 0 and 0
// the signature alone decides.
TEST(CartographChoice, ClosestReferenceWithTiesAndTheAllZeroRule)
{
    const std::string zeros(25, '0');
    // Nine is the highest digit a region reaches, so this is a wholly dark tile.
    const std::string dark(25, '9');
    struct Case {
        std::string signature;
        int a, b;
        int expected;
    } cases[] = {
        {reference_tiles[9].signature, 0, 0, 10},    // a reference's own signature
        {dark, 0, 0, 67},                            // 67 to 72 are equal: the earliest wins
        {zeros, 0, 0, 77},                           // position 73 carries id 77
        {std::string(19, '1') + "000000", 0, 0, 77}, // digit sum 19 may take an all-zero reference
        {std::string(20, '1') + "00000", 0, 0, 22},  // digit sum 20 never does
        {dark, 77, 77, 51},                          // the neighbours rule 67 out
        {dark, 0, 77, 67},                           // a neighbour of 0 lifts the constraint
        {dark, 4, 1, 67},                            // so does an empty candidate list
        {zeros, 67, 67, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(best_matching_tile(c.signature, c.a, c.b), c.expected) << c.signature << " " << c.a << "/" << c.b;

    // The list is matched against positions while the answer is the id found there: position 73
    // answers 77. An answer of 0 means that no candidate could be taken.
    EXPECT_EQ(best_matching_tile_among(zeros, "73"), 77);      // position 73 alone competes
    EXPECT_EQ(best_matching_tile_among(dark, "73"), 0);        // and a full tile cannot take it
    EXPECT_EQ(best_matching_tile_among(zeros, "77*78*79"), 0); // no position above 76 is searched
    EXPECT_EQ(best_matching_tile_among(dark, "72*68"), 68);    // ties among candidates: the lower position
    // 1 + 2 + 3 + 4 + 5 + 9 = 24; this sum decides whether an all-zero reference may compete.
    EXPECT_EQ(digit_sum("1234500000000000000000009"), 24);
}

TEST(CartographGrid, ColumnsAndRowsAreCapped)
{
    // The header's first number is twice the whole tiles across, its second the tiles down. A
    // source 2600 wide holds 260 tiles of 10, capped at 256, so 512; one 1300 high holds 130,
    // capped at 128. Parts of a tile do not count: 120 x 25 gives 12 x 2, so 24 and 2.
    struct Case {
        int source_width, source_height, overlay_width, overlay_height;
        const char* header;
    } cases[] = {
        {2600, 10, 10, 10, "512\n1\n"}, {10, 1300, 10, 10, "2\n128\n"}, {120, 25, 10, 10, "24\n2\n"},
        {9, 30, 10, 10, "0\n3\n"},      {30, 9, 10, 10, "6\n0\n"},
    };
    for (const Case& c : cases) {
        // Both pictures are all zeros and the overlay has no region, as the test looks at the
        // shape of the text and not at the ids chosen.
        MemoryPicture source(c.source_width, c.source_height, 1);
        MemoryPicture overlay(c.overlay_width, c.overlay_height, 1);
        TileGrid grid = build_tile_grid(source.picture, overlay.picture);
        std::string text = map_text(grid);
        EXPECT_EQ(text.substr(0, std::string(c.header).size()), c.header);
        std::size_t lines = std::count(text.begin(), text.end(), '\n');
        // Two header lines, then two ids for each whole tile: the base tile and its half-offset
        // partner.
        EXPECT_EQ(lines, 2u + 2u * grid.columns() * grid.rows());
    }
}

TEST(CartographGrid, PicturesThatMakeNoMapAreRefusedAndACutSourceIsNamed)
{
    // The last case is exactly 256 x 128 tiles, which still fits: the notice must start at one
    // tile more.
    struct Case {
        int source_width, source_height, overlay_width, overlay_height;
        bool overlay_has_region;
        const char* refusal;   // the start of the refusal; nullptr: the pictures make a map
        const char* cut;       // the cut notice; nullptr: the map takes the whole source
        int overlay_bytes = 3; // a pixel of the overlay
    } cases[] = {
        {30, 30, 10, 10, true, nullptr, nullptr},
        {9, 30, 10, 10, true, "source.bmp (9 x 30 pixels) is smaller than one tile, the size of overlay.bmp (10 x 10",
         nullptr},
        {30, 9, 10, 10, true, "source.bmp (30 x 9 pixels) is smaller", nullptr},
        {30, 30, 40, 40, true, "source.bmp (30 x 30 pixels) is smaller than one tile, the size of overlay.bmp (40 x 40",
         nullptr},
        {30, 30, 10, 10, false, "overlay.bmp holds none of the 25 region colours", nullptr},
        // A 256-colour overlay holds palette numbers, whatever colours its palette gives them.
        {30, 30, 10, 10, false, "overlay.bmp has 8 bits a pixel, too few for the 25 region colours", nullptr, 1},
        {30, 30, 10, 10, false, "overlay.bmp has 16 bits a pixel", nullptr, 2},
        {2570, 10, 10, 10, true, nullptr,
         "source.bmp holds 257 x 1 whole tiles; the map takes the first 256 x 1 (at most 256 x 128)"},
        {20, 1300, 10, 10, true, nullptr,
         "source.bmp holds 2 x 130 whole tiles; the map takes the first 2 x 128 (at most 256 x 128)"},
        {2560, 1280, 10, 10, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        MemoryPicture source(c.source_width, c.source_height, 1);
        MemoryPicture overlay(c.overlay_width, c.overlay_height, c.overlay_bytes);
        // The one region pixel sits in the last corner, so a search that stops before the end of
        // the overlay would refuse a good picture.
        if (c.overlay_has_region) overlay.set(c.overlay_width - 1, c.overlay_height - 1, region_colour(24));
        // The refusal is compared by its start, which leaves its further wording free; the cut
        // notice has to match in full.
        const std::string refusal = map_refusal(source.picture, overlay.picture);
        const std::string where = std::to_string(c.source_width) + "x" + std::to_string(c.source_height);
        if (c.refusal)
            EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << where << ": " << refusal;
        else
            EXPECT_EQ(refusal, "") << where;
        // Checked for refused pictures too: they must not bring a cut notice as well.
        EXPECT_EQ(cut_notice(source.picture, overlay.picture), c.cut ? c.cut : "") << where;
    }
}

// A 2 x 2 grid of 40-pixel tiles whose overlay regions lie in the tile's lower-right quarter only, so every
// tile samples its own 20-pixel block of the source: base tile (x, y) block (2x + 1, 2y + 1), half-offset tile
// block (2x + 2, 2y + 2). Dark blocks give signatures of nines, value-255 blocks signatures of zeros.
class CartographRun : public ::testing::Test {
protected:
    testing::TemporaryFolder folder;
    // Column and row of the dark 20-pixel blocks. Block (1, 3) is base tile (0, 1) and block (3,
    // 3) base tile (1, 1); (2, 2), (4, 2) and (4, 4) are half-offset tiles (0, 0), (1, 0) and (1,
    // 1).
    std::set<std::pair<int, int>> dark_blocks{{4, 2}, {1, 3}, {3, 3}, {4, 4}, {2, 2}};

    static uint32_t overlay_colour(int x, int y)
    {
        // White belongs to no region, so three quarters of the tile take no part in the signature.
        if (x < 20 || y < 20) return 0xFFFFFF;
        // The quarter is cut into 5 x 5 squares of 4 pixels, 16 pixels a region. Pixel (27, 33)
        // lies in row 3, column 1, so in region 16.
        return region_colour((y - 20) / 4 * 5 + (x - 20) / 4);
    }
    bool dark(int x, int y) const { return dark_blocks.count({x / 20, y / 20}) > 0; }

    void write_pictures(int source_bits)
    {
        testing::write_bmp(folder.native() / "overlay.bmp", 40, 40, 24, overlay_colour);
        // At 100 pixels the source holds two whole tiles of 40 and the extra 20 that the last
        // half-offset tile samples. The value 255 is palette index 255 at 8 bits and pure blue at
        // 24 and 32, so the raw value is the same at each depth.
        testing::write_bmp(folder.native() / "source.bmp", 100, 100, source_bits,
                           [&](int x, int y) { return dark(x, y) ? 0u : 255u; });
    }

    // Runs the program with the temporary folder as its working directory, since it finds its
    // pictures and leaves its map there. The paths stand in single quotes for the shell, so they
    // may hold spaces but no single quote.
    int run(std::string* errors = nullptr, const std::string& arguments = "")
    {
        std::string command = "cd '" + folder.native().string() + "' && '" +
                              std::string(qvk::fixtures::build_folder()) + "/bin/cartograph' " + arguments +
                              " >stdout.txt 2>stderr.txt";
        int status = std::system(command.c_str());
        if (errors) *errors = read("stderr.txt");
        // A shell that did not exit normally gives -1, which matches no exit code the tests
        // expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A missing file reads as the empty string, so an empty result does not prove that the file
    // exists.
    std::string read(const char* name) const
    {
        std::ifstream in(folder.native() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Row 0: both base tiles light (77), the half-offset tile between them dark but held by its neighbours
// (77, 77) to 51, the last one dark and free (67). Row 1: dark base tiles (67), a light half-offset tile held
// by 67 and 67 to 14, and a dark one (67).
const char* const expected_map = "4\n2\n77\n51\n77\n67\n67\n14\n67\n67\n";

TEST_F(CartographRun, WritesTheMapOfTwentyFourBitPictures)
{
    write_pictures(24);
    std::string errors;
    ASSERT_EQ(run(&errors), 0);
    EXPECT_EQ(read("map.txt"), expected_map);
    EXPECT_EQ(errors, "");
    // A run without trouble prints nothing on either stream.
    EXPECT_EQ(read("stdout.txt"), "");
}

TEST_F(CartographRun, ReadsEightAndThirtyTwoBitSourcesByTheirRawValues)
{
    for (int bits : {8, 32}) {
        write_pictures(bits);
        ASSERT_EQ(run(), 0) << bits;
        EXPECT_EQ(read("map.txt"), expected_map) << bits;
    }
}

TEST_F(CartographRun, MissingOrBrokenPictureFailsAndKeepsTheOldMap)
{
    struct Case {
        const char* broken;
        const char* content; // nullptr: the file is missing
    } cases[] = {{"source.bmp", nullptr},
                 {"overlay.bmp", nullptr},
                 {"source.bmp", "not a picture"},
                 {"overlay.bmp", "BM but not a picture"}};
    for (const Case& c : cases) {
        write_pictures(24);
        // The earlier map is a marker: it must survive a failed run unchanged.
        folder.write("map.txt", "earlier map\n");
        std::filesystem::remove(folder.native() / c.broken);
        if (c.content) folder.write(c.broken, c.content);
        std::string errors;
        EXPECT_EQ(run(&errors), 1) << c.broken;
        EXPECT_EQ(read("map.txt"), "earlier map\n");
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find(c.broken), std::string::npos) << errors;
        // The message has to go on after the file name with a reason. For source.bmp the bound is
        // 24 + 10 + 3 = 37 characters, so a bare "cannot load" line fails.
        EXPECT_GT(errors.size(), std::string("cartograph: cannot load ").size() + std::strlen(c.broken) + 3);
    }
}

TEST_F(CartographRun, MapThatCannotBeCreatedFails)
{
    write_pictures(24);
    // A folder of that name cannot be written as a file, whatever rights the tests run with.
    std::filesystem::create_directory(folder.native() / "map.txt");
    std::string errors;
    EXPECT_EQ(run(&errors), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("map.txt"), std::string::npos) << errors;
}

TEST_F(CartographRun, MapThatCannotBeWrittenWholeKeepsTheOldOne)
{
    write_pictures(24);
    folder.write("map.txt", "earlier map\n");
    // No room for a single byte, as on a full disk: the write fails, and cartograph says so and why. Its
    // standard error goes through a pipe, which the limit does not cover.
    const std::string command = "cd '" + folder.native().string() + "' && { (ulimit -f 0; exec '" +
                                std::string(qvk::fixtures::build_folder()) +
                                "/bin/cartograph') 2>&1 >/dev/null; echo $? >status.txt; } | cat >stderr.txt";
    // This is the exit code of cat, the last command of the pipe; the program's own code is in
    // status.txt.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Going over the limit also raises a signal that ends a process by default, so a plain 1 shows
    // that the program lived to report the error.
    EXPECT_EQ(read("status.txt"), "1\n");
    const std::string errors = read("stderr.txt");
    EXPECT_EQ(read("map.txt"), "earlier map\n");
    EXPECT_NE(errors.find("map.txt (File too large)"), std::string::npos) << errors;
    // No partly written temporary file may be left beside the old map.
    for (const auto& entry : std::filesystem::directory_iterator(folder.native()))
        EXPECT_EQ(entry.path().filename().string().find("map.txt.~"), std::string::npos) << entry.path();
}

TEST_F(CartographRun, PicturesThatMakeNoMapFailAndKeepTheOldMap)
{
    // The tile is 40 x 40: a source 39 wide misses it by one pixel, one of 30 x 30 in both
    // directions.
    struct Case {
        const char* what;
        int source_width, source_height;
        bool overlay_has_region;
    } cases[] = {{"a source smaller than one tile", 39, 100, true},
                 {"an overlay larger than the source", 30, 30, true},
                 {"an overlay with no region colour", 100, 100, false}};
    for (const Case& c : cases) {
        testing::write_bmp(folder.native() / "overlay.bmp", 40, 40, 24,
                           [&](int x, int y) { return c.overlay_has_region ? overlay_colour(x, y) : 0xFFFFFFu; });
        testing::write_bmp(folder.native() / "source.bmp", c.source_width, c.source_height, 8,
                           [](int, int) { return 0u; });
        folder.write("map.txt", "earlier map\n");
        std::string errors;
        EXPECT_EQ(run(&errors), 1) << c.what;
        EXPECT_EQ(read("map.txt"), "earlier map\n") << c.what;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": " << errors;
        EXPECT_NE(errors.find(": no map is written"), std::string::npos) << c.what << ": " << errors;
    }
}

TEST_F(CartographRun, ASourceOfMoreTilesThanAMapIsCutAndSaysSo)
{
    // 257 tiles of 2 x 2 pixels across: the map takes 256.
    testing::write_bmp(folder.native() / "overlay.bmp", 2, 2, 24, [](int, int) { return region_colour(0); });
    // 514 div 2 = 257 tiles, one more than fits.
    testing::write_bmp(folder.native() / "source.bmp", 514, 2, 8, [](int, int) { return 0u; });
    std::string errors;
    // A cut map is still a success: the exit code stays 0 and the notice goes to standard error.
    ASSERT_EQ(run(&errors), 0);
    EXPECT_EQ(read("map.txt").substr(0, 6), "512\n1\n");
    EXPECT_EQ(errors, "cartograph: source.bmp holds 257 x 1 whole tiles; the map takes the first 256 x 1 (at most "
                      "256 x 128)\n");
}

TEST_F(CartographRun, HelpPrintsTheUseAndAnArgumentIsRefused)
{
    // Good pictures are in place, so a missing map.txt can only mean that the argument stopped the
    // run.
    write_pictures(24);
    for (const char* argument : {"--help", "-h", "map.txt"}) {
        const bool help = std::string(argument) != "map.txt";
        std::string errors;
        EXPECT_EQ(run(&errors, argument), help ? 0 : 1) << argument;
        // Help that was asked for goes to standard output; after a wrong argument the same use
        // text goes to standard error.
        const std::string use = help ? read("stdout.txt") : errors;
        EXPECT_NE(use.find("Use: cartograph"), std::string::npos) << argument << ": " << use;
        EXPECT_NE(use.find("source.bmp"), std::string::npos) << use;
        EXPECT_FALSE(std::filesystem::exists(folder.native() / "map.txt")) << argument << ": it ran";
    }
}

} // namespace cartograph_test
} // namespace qvk::cartograph
