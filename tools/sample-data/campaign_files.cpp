/*
 * Turns object graphs into files on disk: each graph is serialised into memory and then handed to
 * the file system in one call. The sprite lists become eight .snf files, while the campaign
 * becomes a .cgn file with a companion folder that holds an ini text and two pictures drawn here.
 * The campaign's own name decides both the file name and the folder name, so the two stay matched.
 */
#include "campaign_files.h"

#include "art.h"
#include "picture.h"

#include "platform/file_system.h"
#include "support/stored_graph.h"
#include "support/terrain_ids.h"

#include <filesystem>

namespace qvk::sample {

namespace fs = std::filesystem;

void write_stored_graph(const Stored& root, const std::string& native_path)
{
    // The graph goes to memory first, so the target file is not touched until store_graph has
    // returned. An exception on the way leaves an existing file as it was.
    MemorySink sink;
    store_graph(root, sink);
    write_bytes(native_path, sink.bytes.data(), sink.bytes.size());
}

void write_sprite_data_files(const std::string& folder, const SampleData& data)
{
    auto write = [&folder](const GameList<std::shared_ptr<GameObject>>& list, const char* name) {
        write_stored_graph(list, folder + "/" + name);
    };
    write(arrow_templates(), "arrow.snf");
    write(link_templates(TerrainIdConstants::rail), "rail.snf");
    write(link_templates(TerrainIdConstants::road), "road.snf");
    write(resource_templates(data.rules), "resource.snf");
    write(river_templates(), "river.snf");
    write(terrain_templates(data.rules), "terrain.snf");
    write(tile_templates(), "tile.snf");
    write(unit_templates(data), "unit.snf");
}

namespace {

void write_text(const fs::path& path, const std::string& text) { write_bytes(path.string(), text.data(), text.size()); }

// The victory conditions picture that the campaign selection offers.
Picture victory_conditions(const SampleData& data)
{
    Picture p(640, 480, rgb(60, 56, 48));
    p.frame_rect(0, 0, 640, 480, rgb(200, 170, 90), 3);
    p.centred_text(320, 24, "EUROPE 1939", rgb(240, 232, 210), 4);
    p.centred_text(320, 70, "VICTORY CONDITIONS", rgb(200, 170, 90), 2);
    // clang-format off
    const char* lines[] = {"THE AXIS WINS BY HOLDING PARIS AND LONDON,",
                           "OR PARIS AND MOSCOW, OR BY STILL HOLDING PARIS,",
                           "BERLIN AND ROME WHEN THE WAR ENDS WITH 1945.",
                           "THE ALLIES WIN BY TAKING BERLIN.",
                           "A COUNTRY SURRENDERS WHEN ITS CAPITALS FALL.",
                           "NEITHER AIM MET BY THE END: A STALEMATE."};
    // clang-format on
    int y = 130;
    for (const char* line : lines) {
        p.text(40, y, line, rgb(236, 230, 220), 2);
        y += 30;
    }
    // Entry 0 of the country table is skipped and entries 1 to 6 are drawn, so the table needs at
    // least seven entries. The flags start at x = 80, 164 and so on to 500; the last ends at 560,
    // inside the 640 wide picture.
    for (int i = 0; i < 6; ++i) draw_flag(p, 80 + i * 84, 330, 60, 40, data.countries[static_cast<size_t>(i + 1)]);
    return p;
}

} // namespace

void write_campaign(const std::string& campaigns_folder, const SampleData& data)
{
    auto campaign = build_campaign(data);
    fs::create_directories(campaigns_folder);
    write_stored_graph(*campaign, campaigns_folder + "/" + campaign->name + ".cgn");

    const fs::path folder = fs::path(campaigns_folder) / ("_" + campaign->name);
    // Creating a subfolder also creates the campaign folder above it, which must exist before
    // campaign.ini is written.
    fs::create_directories(folder / "Interface");
    fs::create_directories(folder / "Media");
    // The campaign brings no pictures, sounds or texts of its own to replace the game's.
    write_text(folder / "campaign.ini",
               "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
    victory_conditions(data).save_bmp((folder / "Interface" / "victory_conditions.bmp").string());
    // A picture for the campaign's messages: the front in Poland.
    Picture front(200, 150, rgb(90, 110, 140));
    front.fill_rect(0, 100, 200, 50, rgb(96, 120, 70));
    Picture tank(77, 71);
    draw_unit(tank, 11, data.countries[5].colour, UnitLook::three_d);
    // Pasted at (60, 50), the 71 high tank reaches down to row 121, across the horizon at row 100.
    front.paste(tank, 60, 50, true);
    front.save_bmp((folder / "Media" / "september_1939.bmp").string());
}

} // namespace qvk::sample
