// The sample data folder: every file the game needs, pictures at the sizes and layouts the game cuts
// them to, distinct playable sounds and readable rule files.
#include "data_folder.h"

#include "platform/bmp_io.h"
#include "support/support_files.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>

#include "fixtures/build_folders.h"
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace data_folder_test {

using qvk::testing::TemporaryFolder;
namespace fs = std::filesystem;

// The build writes the data folder (build/data) before the tests run; the tests read it there.
class SampleDataFolder : public ::testing::Test {
protected:
    static std::string game_path(const std::string& relative)
    {
        return qvk::file_system::game_path(fs::path(qvk::fixtures::build_folder()) / "data") + "\\" + relative;
    }
    static fs::path path(const std::string& relative) { return qvk::file_system::native_path(game_path(relative)); }
};

struct BmpHeader {
    int32_t width = 0, height = 0;
    int bits = 0;
};

BmpHeader read_header(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char h[30] = {};
    in.read(h, sizeof h);
    BmpHeader b;
    if (in.gcount() != sizeof h || h[0] != 'B' || h[1] != 'M') return b;
    std::memcpy(&b.width, h + 18, 4);
    std::memcpy(&b.height, h + 22, 4);
    uint16_t bits;
    std::memcpy(&bits, h + 28, 2);
    b.bits = bits;
    return b;
}

TEST_F(SampleDataFolder, IsTheSameEachTimeItIsWrittenAndKeepsThePlayersSettings)
{
    TemporaryFolder folder;
    const std::string players_settings = "#PROFILE_NAME= Erika\n#SOUND_EFFECTS= 0\n";
    folder.write("qvk.ini", players_settings);
    qvk::sample::write_data_folder(folder.native().string(), {QVK_SAMPLE_DATA_SOURCE, QVK_GAME_DATA_SOURCE});
    EXPECT_EQ(folder.read("qvk.ini"), players_settings);
    // A second run gives the same files byte for byte (but the settings, which stay the player's).
    for (const auto& entry : qvk::ApplicationSupportFileInfo::application_support_files()) {
        if (!qvk::file_system::exists(game_path(entry)) || entry == "qvk.ini") continue;
        EXPECT_EQ(qvk::file_system::read_file(folder.game_path(entry)), qvk::file_system::read_file(game_path(entry)))
            << entry;
    }
}

TEST_F(SampleDataFolder, AFileThatCannotBeWrittenWholeIsNamedWithTheReasonAndLeftOut)
{
    TemporaryFolder folder;
    const pid_t child = ::fork();
    if (child == 0) {
        qvk::file_system::report_oversized_writes();
        // Room for the small files only, as on a disk that fills up midway.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            qvk::sample::write_data_folder(folder.native().string(), {QVK_SAMPLE_DATA_SOURCE, QVK_GAME_DATA_SOURCE});
        } catch (const qvk::FileError& error) {
            std::ofstream(folder.native() / "failure.txt") << error.what();
            std::_Exit(0);
        }
        std::_Exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(folder.native() / "failure.txt");
    const std::string failure((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string prefix = "Could not write ";
    const std::string reason = " (File too large)";
    ASSERT_EQ(failure.rfind(prefix, 0), 0u) << failure;
    ASSERT_GT(failure.size(), prefix.size() + reason.size());
    EXPECT_EQ(failure.substr(failure.size() - reason.size()), reason) << failure;
    const std::string file = failure.substr(prefix.size(), failure.size() - prefix.size() - reason.size());
    EXPECT_FALSE(qvk::file_system::exists(file)) << "a torn " << file << " was left";
    for (const auto& entry : fs::recursive_directory_iterator(folder.native()))
        EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();
}

TEST_F(SampleDataFolder, AFolderWithABackslashInItsPathIsRefused)
{
    TemporaryFolder folder;
    const std::string target = (folder.native() / "my\\data").string();
    try {
        qvk::sample::write_data_folder(target, {QVK_SAMPLE_DATA_SOURCE, QVK_GAME_DATA_SOURCE});
        FAIL() << "the folder was written";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "the data folder " + target + " holds a backslash");
    }
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(SampleDataFolder, EveryPictureIsAReadableBitmap)
{
    for (const auto& entry : qvk::ApplicationSupportFileInfo::application_support_files()) {
        if (entry.size() < 4 || entry.substr(entry.size() - 4) != ".bmp") continue;
        BmpHeader h = read_header(path(entry));
        EXPECT_GT(h.width, 0) << entry;
        EXPECT_GT(h.height, 0) << entry;
        EXPECT_TRUE(h.bits == 8 || h.bits == 24) << entry;
    }
    // The platform's reader takes the palette pictures as well as the full-colour ones.
    auto tiles = qvk::load_bmp(path("Bitmaps\\tile_sprites.bmp"));
    EXPECT_EQ(tiles->width(), 16 * 128);
    auto main_screen = qvk::load_bmp(path("Interface\\main_screen.bmp"));
    EXPECT_EQ(main_screen->width(), 1024);
}

// Sheet, cell size and the least number of cells the game's numbering reaches.
struct SheetCase {
    const char* file;
    int cell_width, cell_height, cells;
};

TEST_F(SampleDataFolder, SheetsHoldEveryCellTheGameNumbers)
{
    const SheetCase cases[] = {
        {"Bitmaps\\tile_sprites.bmp", 128, 64, 400}, // 80 pictures, four climate looks beyond them
        {"Bitmaps\\light_tile_sprites.bmp", 128, 64, 400},
        {"Bitmaps\\national_tile_sprites.bmp", 128, 64, 72 * 45}, // 72 per controlling country
        {"Bitmaps\\river_sprites.bmp", 128, 64, 168},             // winter look at +112
        {"Bitmaps\\terrain_sprites.bmp", 128, 64, 304},           // frozen look at +152
        {"Bitmaps\\resource_sprites.bmp", 128, 77, 204},          // winter port look at +136
        {"Bitmaps\\resource_silhouettes_sprites.bmp", 128, 77, 136},
        {"Bitmaps\\road_sprites.bmp", 128, 64, 255},
        {"Bitmaps\\rail_sprites.bmp", 128, 64, 255},
        {"Bitmaps\\unit_sprites_3d.bmp", 77, 71, 1080}, // desert look at +720
        {"Bitmaps\\unit_sprites_military.bmp", 77, 71, 360},
        {"Bitmaps\\unit_silhouettes_sprites_3d.bmp", 77, 71, 1440}, // four mark groups of 360
        {"Bitmaps\\unit_silhouettes_sprites_military.bmp", 77, 71, 5},
        {"Bitmaps\\weather_border_sprites.bmp", 128, 64, 96},
        {"Bitmaps\\weather_sprites.bmp", 128, 64, 3},
        {"Bitmaps\\storm_sprites.bmp", 128, 64, 8},
        {"Bitmaps\\border_sprites.bmp", 128, 64, 40}, // styles 0 to 3
        {"Bitmaps\\counter_sprites.bmp", 128, 64, 16},
        {"Bitmaps\\selection_sprites.bmp", 128, 64, 3},
        {"Bitmaps\\flag_sprites.bmp", 37, 36, 45},
        {"Bitmaps\\military_flag_sprites.bmp", 34, 22, 45},
        {"Bitmaps\\resource_strength_sprites.bmp", 22, 23, 6},
        {"Bitmaps\\strength_sprites.bmp", 18, 17, 8},
        {"Bitmaps\\resource_level_sprites.bmp", 14, 12, 8},
        {"Bitmaps\\unit_level_sprites.bmp", 10, 9, 120},
        {"Bitmaps\\mode_sprites.bmp", 14, 12, 5},
        {"Bitmaps\\activation_sprites.bmp", 18, 21, 90},
        {"Bitmaps\\mini_tile_sprites.bmp", 4, 2, 46},
        {"Interface\\flag_sprites.bmp", 35, 22, 45},
        {"Interface\\resource_sprites.bmp", 31, 31, 8}, // the reports' icon of each resource type
        {"Interface\\unit_sprites.bmp", 77, 71, 4},     // the options' land and naval previews, 3-D and military
        {"Interface\\medal_sprites.bmp", 18, 17, 32},
        {"Interface\\flag_highlight_sprites.bmp", 47, 34, 7},
        {"Interface\\menu_buttons.bmp", 219, 40, 3},
        {"Interface\\small_menu_buttons.bmp", 100, 36, 3},
        {"Interface\\A\\game_menu_buttons.bmp", 49, 42, 228},
        {"Interface\\B\\game_menu_buttons.bmp", 49, 42, 228},
    };
    for (const auto& c : cases) {
        BmpHeader h = read_header(path(c.file));
        EXPECT_EQ(h.width % c.cell_width, 0) << c.file;
        EXPECT_EQ(h.height % c.cell_height, 0) << c.file;
        EXPECT_GE((h.width / c.cell_width) * (h.height / c.cell_height), c.cells) << c.file;
    }
    // The unit sheets hold 45 pictures per row.
    EXPECT_EQ(read_header(path("Bitmaps\\unit_sprites_3d.bmp")).width, 45 * 77);
    EXPECT_EQ(read_header(path("Bitmaps\\unit_silhouettes_sprites_3d.bmp")).width, 45 * 77);
    // The 3-D flags stand five to a row, so a mirrored flag keeps its row.
    EXPECT_EQ(read_header(path("Bitmaps\\flag_sprites.bmp")).width, 5 * 37);
}

TEST_F(SampleDataFolder, LightAndMirroredSheetsHaveTheLayoutOfTheirPlainSheet)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"tile_sprites.bmp", "light_tile_sprites.bmp"},
        {"river_sprites.bmp", "light_river_sprites.bmp"},
        {"terrain_sprites.bmp", "light_terrain_sprites.bmp"},
        {"resource_sprites.bmp", "light_resource_sprites.bmp"},
        {"weather_sprites.bmp", "light_weather_sprites.bmp"},
        {"weather_border_sprites.bmp", "light_weather_border_sprites.bmp"},
        {"unit_sprites_3d.bmp", "unit_sprites_3d_mirrored.bmp"},
        {"flag_sprites.bmp", "flag_sprites_mirrored.bmp"},
        {"unit_silhouettes_sprites_3d.bmp", "unit_silhouettes_sprites_3d_mirrored.bmp"},
    };
    for (auto [plain, variant] : pairs) {
        BmpHeader a = read_header(path(std::string("Bitmaps\\") + plain)),
                  b = read_header(path(std::string("Bitmaps\\") + variant));
        EXPECT_EQ(a.width, b.width) << variant;
        EXPECT_EQ(a.height, b.height) << variant;
    }
}

TEST_F(SampleDataFolder, MirroredSheetsAreTheWholeSheetMirrored)
{
    for (auto [plain, mirrored] :
         {std::pair{"Bitmaps\\flag_sprites.bmp", "Bitmaps\\flag_sprites_mirrored.bmp"},
          std::pair{"Bitmaps\\unit_sprites_3d.bmp", "Bitmaps\\unit_sprites_3d_mirrored.bmp"}}) {
        auto a = qvk::load_bmp(path(plain)), b = qvk::load_bmp(path(mirrored));
        ASSERT_EQ(a->width(), b->width());
        int differences = 0;
        for (int y = 0; y < a->height(); y += 3)
            for (int x = 0; x < a->width(); x += 3) differences += a->pixel(x, y) != b->pixel(a->width() - 1 - x, y);
        EXPECT_EQ(differences, 0) << mirrored;
    }
}

TEST_F(SampleDataFolder, SheetsKeyTheirBackgroundAtTheTopLeftPixel)
{
    // The colour of pixel (0, 0) is the transparent colour; a sprite's corner outside its picture has it.
    for (const char* sheet :
         {"Bitmaps\\tile_sprites.bmp", "Bitmaps\\unit_sprites_3d.bmp", "Bitmaps\\resource_sprites.bmp",
          "Bitmaps\\selection_sprites.bmp", "Bitmaps\\counter_sprites.bmp"}) {
        auto b = qvk::load_bmp(path(sheet));
        qvk::ColorRef key = b->pixel(0, 0);
        EXPECT_EQ(b->pixel(b->width() - 1, b->height() - 1), key) << sheet;
    }
    // The diamond of a tile picture is filled: its centre is not the key.
    auto tiles = qvk::load_bmp(path("Bitmaps\\tile_sprites.bmp"));
    EXPECT_NE(tiles->pixel(64, 32), tiles->pixel(0, 0));
}

TEST_F(SampleDataFolder, CountersCarryTheMajorsGraphColourAtTheirCentre)
{
    // The reports colour a major by the pixel (128 x id - 64, 32) of the counter sheet: six distinct colours.
    auto counters = qvk::load_bmp(path("Bitmaps\\counter_sprites.bmp"));
    std::set<qvk::ColorRef> colours;
    for (int id = 1; id <= 6; ++id) colours.insert(counters->pixel(128 * id - 64, 32));
    EXPECT_EQ(colours.size(), 6u);
    EXPECT_EQ(colours.count(counters->pixel(0, 0)), 0u);
}

TEST_F(SampleDataFolder, FilledTileIsTheDiamondInBlack)
{
    auto tile = qvk::load_bmp(path("Bitmaps\\filled_tile.bmp"));
    ASSERT_EQ(tile->width(), 128);
    ASSERT_EQ(tile->height(), 64);
    EXPECT_EQ(tile->pixel(0, 0), qvk::white);
    EXPECT_EQ(tile->pixel(63, 0), qvk::black);
    EXPECT_EQ(tile->pixel(62, 0), qvk::white);
    EXPECT_EQ(tile->pixel(1, 31), qvk::black);
    EXPECT_EQ(tile->pixel(0, 31), qvk::white);
    EXPECT_EQ(tile->pixel(64, 63), qvk::black);
}

TEST_F(SampleDataFolder, PanelsComeInTheThreeScreenSizesAndBothSides)
{
    for (const char* side : {"A", "B"}) {
        std::string base = std::string("Interface\\") + side + "\\";
        int last_width = 0;
        for (const char* size : {"_1024x768.bmp", "_1280x1024.bmp", "_1600x1200.bmp"}) {
            BmpHeader bar = read_header(path(base + "info_bar" + size));
            BmpHeader unit = read_header(path(base + "unit_box" + size));
            BmpHeader resource = read_header(path(base + "resource_box" + size));
            BmpHeader date = read_header(path(base + "date_mini_map_box.bmp"));
            // The three boxes share the panel row under the map, which has 107 pixels at every size.
            EXPECT_EQ(unit.height, 107);
            EXPECT_EQ(resource.height, 107);
            EXPECT_GE(unit.width, 384); // the unit box's text lines reach 377 pixels past its margin
            EXPECT_GT(bar.width, last_width);
            EXPECT_LE(bar.height, 19);      // the bar sits in the 21 pixels above the map
            EXPECT_GE(date.width, 276 + 7); // the mini map is 276 x 76
            // Six flags 46 pixels apart under the last menu button.
            EXPECT_GE(read_header(path(base + "flag_mpp_box" + size)).height, 9 + 5 * 46 + 22);
            last_width = bar.width;
        }
    }
    // Dialogs fit the smallest screen, and hold the controls their dialogs place on them.
    for (const auto& entry : qvk::ApplicationSupportFileInfo::application_support_files()) {
        if (entry.rfind("Interface\\", 0) != 0 || entry.find("_dialog") == std::string::npos) continue;
        BmpHeader h = read_header(path(entry));
        EXPECT_LE(h.width, 1024) << entry;
        EXPECT_LE(h.height, 768) << entry;
    }
    const std::pair<const char*, std::pair<int, int>> least[] = {
        {"Interface\\A\\map_dialog.bmp", {1022, 701}},                // the map picture and the buttons below it
        {"Interface\\A\\war_map_dialog.bmp", {1022, 10 + 584 + 154}}, // the map, then the column of buttons
        {"Interface\\A\\losses_dialog.bmp", {871, 410}},              // pie and graphs
        {"Interface\\A\\production_dialog.bmp", {830, 626}},          // the production list area
        {"Interface\\A\\research_table_dialog.bmp", {618, 675}},
        {"Interface\\A\\decision_dialog.bmp", {781, 132}},
        {"Interface\\select_campaign_dialog.bmp", {976, 453}},
    };
    for (const auto& [entry, size] : least) {
        BmpHeader h = read_header(path(entry));
        EXPECT_GE(h.width, size.first) << entry;
        EXPECT_GE(h.height, size.second) << entry;
    }
    // The two sides' sets hold the same pictures at the same sizes.
    for (const auto& entry : qvk::ApplicationSupportFileInfo::application_support_files()) {
        if (entry.rfind("Interface\\A\\", 0) != 0) continue;
        std::string other = "Interface\\B\\" + entry.substr(12);
        BmpHeader a = read_header(path(entry)), b = read_header(path(other));
        EXPECT_EQ(a.width, b.width) << entry;
        EXPECT_EQ(a.height, b.height) << entry;
    }
}

struct Wave {
    bool valid = false;
    int channels = 0, rate = 0, bits = 0;
    std::string data;
};

Wave read_wave(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    Wave w;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE") || bytes.compare(12, 4, "fmt "))
        return w;
    auto u16 = [&](size_t at) { return int(uint8_t(bytes[at])) | int(uint8_t(bytes[at + 1])) << 8; };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    if (u16(20) != 1 || bytes.compare(36, 4, "data")) return w;
    w.channels = u16(22);
    w.rate = int(u32(24));
    w.bits = u16(34);
    uint32_t size = u32(40);
    if (44 + size != bytes.size() || u32(4) != 36 + size) return w;
    w.data = bytes.substr(44);
    w.valid = true;
    return w;
}

TEST_F(SampleDataFolder, EverySoundIsADistinctPcmWave)
{
    std::set<size_t> fingerprints;
    int sounds = 0;
    for (const auto& entry : qvk::ApplicationSupportFileInfo::application_support_files()) {
        if (entry.rfind("Sound\\", 0) != 0) continue;
        ++sounds;
        Wave w = read_wave(path(entry));
        ASSERT_TRUE(w.valid) << entry;
        EXPECT_EQ(w.channels, 1) << entry;
        EXPECT_EQ(w.bits, 16) << entry;
        EXPECT_EQ(w.rate, 22050) << entry;
        EXPECT_GT(w.data.size(), 1000u) << entry;
        // Loud enough, and heard at once: a strong sample within the first 50 ms.
        int16_t early_peak = 0;
        for (size_t i = 0; i + 1 < w.data.size() && i < 2 * 1102; i += 2) {
            int16_t s = int16_t(uint8_t(w.data[i]) | uint8_t(w.data[i + 1]) << 8);
            early_peak = std::max<int16_t>(early_peak, int16_t(s < 0 ? -s : s));
        }
        EXPECT_GT(early_peak, 1000) << entry << " starts silent";
        EXPECT_TRUE(fingerprints.insert(std::hash<std::string>{}(w.data)).second)
            << entry << " sounds like another effect";
    }
    EXPECT_EQ(sounds, 104);
    // The explosion buffers hold two seconds of sound.
    Wave explosion = read_wave(path("Sound\\explosion.wav"));
    EXPECT_LE(explosion.data.size(), 2u * 22050 * 2);
}

TEST_F(SampleDataFolder, RuleFilesAndTemplatesAreReadableText)
{
    for (const auto& entry : qvk::ApplicationSupportFileInfo::application_support_files()) {
        if (entry.rfind("Inf\\", 0) != 0 && entry.rfind("Templates\\", 0) != 0) continue;
        std::string text = qvk::file_system::read_file(game_path(entry));
        EXPECT_GT(text.size(), 100u) << entry;
        EXPECT_EQ(text.find('\0'), std::string::npos) << entry;
    }
    std::string cost = qvk::file_system::read_file(game_path("Inf\\cost.inf"));
    EXPECT_NE(cost.find("Tank group"), std::string::npos);
    std::string war_entry = qvk::file_system::read_file(game_path("Templates\\Events\\war_entry.txt"));
    EXPECT_NE(war_entry.find("[WAR_ENTRY_EVENT]"), std::string::npos);
    std::string fortification = qvk::file_system::read_file(game_path("Templates\\AI\\fortification.txt"));
    EXPECT_NE(fortification.find("edge_id"), std::string::npos);
}

} // namespace data_folder_test
