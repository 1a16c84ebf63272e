// The campaign selection: the rows of the campaigns folder in their groups with their texts, a hostile
// file shown as unreadable, the paged list under the mouse, the victory conditions button, and the
// confirmed campaign with its own files in force (and nothing in force when its file cannot be read).
#include "dialogs/reports/victory_conditions_dialog.h"
#include "dialogs/setup/select_campaign_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "fixtures/build_folders.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "support/stored_graph.h"
#include "support/text_directory_file_support.h"

namespace qvk::testing {
namespace select_campaign_dialog_test {

// Flags for a written campaign, all off by default, so that a test names only the ones it needs.
struct Kind {
    bool scenario = false;
    bool c = false;
    bool t = false;
};

// Writes campaign files into the test's own folder and opens the selection over them, or calls the
// row functions directly. Files have to be written before the dialog opens.
class SelectCampaign : public DialogTest {
protected:
    // Stores a real campaign graph in memory and writes its bytes out, so the dialog reads a
    // genuine file. The campaign keeps its own name whatever the file is called: a file Europe.cgn
    // still holds "Small War".
    void write_campaign(const std::string& file_name, Kind kind = {}, Date date = Date(1939, 9, 1))
    {
        auto campaign = fixtures::small_campaign();
        campaign->scenario = kind.scenario;
        campaign->c = kind.c;
        campaign->t = kind.t;
        campaign->date = date;
        MemorySink sink;
        store_graph(*campaign, sink);
        folder.write("Campaigns\\" + file_name + ".cgn", std::string(sink.bytes.begin(), sink.bytes.end()));
    }
    // The campaign's own folder is its file name with an underscore in front. The two parameters
    // are 0 or 1 and decide whether the pictures and texts in that folder are used.
    void write_campaign_ini(const std::string& name, int custom_interface, int custom_localization)
    {
        folder.write("Campaigns\\_" + name + "\\campaign.ini",
                     "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= " + std::to_string(custom_interface) +
                         "\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= " + std::to_string(custom_localization) + "\n");
    }
    // A test that closes the dialog by itself passes false for then_escape, so that no further
    // escape follows.
    int32_t run(const std::function<void()>& input, bool then_escape = true)
    {
        return play(dialog, input, then_escape, [&] { return dialog.activate_dialog(window); });
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> listed;
        for (const CampaignRow& row : dialog.rows) listed.push_back(row.name);
        return listed;
    }

    Scripted<SelectCampaignDialog> dialog;
};

// Seven listed files give eight rows, because "D Own Group" appears once among the plain campaigns
// and once among the scenarios. Custom campaigns come after both groups, and the unreadable file
// stands last.
TEST_F(SelectCampaign, RowsStandInTheirGroupsAndAHostileFileShowsAsUnreadable)
{
    write_campaign("A Campaign");
    write_campaign("B Scenario", {.scenario = true});
    write_campaign("C Scenario", {.scenario = true});
    write_campaign("D Own Group", {.t = true});
    write_campaign("E Custom", {.c = true});
    write_campaign("F Custom Scenario", {.scenario = true, .c = true});
    folder.write("Campaigns\\G Broken.cgn", std::string("\x07\xff\xff\xff garbage"));
    write_campaign("upper");
    // The helper can only write the lower-case ending, hence the rename. The expected rows leave
    // this file out, so the ending is matched by exact case.
    std::filesystem::rename(folder.native() / "Campaigns" / "upper.cgn", folder.native() / "Campaigns" / "upper.CGN");
    // A folder whose name ends like a campaign file must not become a row.
    std::filesystem::create_directories(folder.native() / "Campaigns" / "Folder.cgn");

    const std::vector<CampaignRow> rows = set_campaign_lists(window);
    struct Expected {
        const char* name;
        bool scenario;
        bool read_error;
    };
    const Expected expected[] = {
        {"A Campaign", false, false},       {"D Own Group", false, false}, {"B Scenario", true, false},
        {"C Scenario", true, false},        {"D Own Group", true, false},  {"E Custom", false, false},
        {"F Custom Scenario", true, false}, {"G Broken", false, true},
    };
    // Has to stop the test on a mismatch: the loop indexes expected by the number of rows, and the
    // checks below read rows 5 and 7.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].scenario, expected[i].scenario);
        EXPECT_EQ(is_read_error_row(window, rows[i]), expected[i].read_error);
        // The custom campaigns are told by their first letters, E and F. The broken file must not
        // count as custom either.
        EXPECT_EQ(is_custom_row(window, rows[i]), rows[i].name[0] == 'E' || rows[i].name[0] == 'F');
    }
    EXPECT_EQ(rows[7].description, "This campaign file could not be read.");
    EXPECT_EQ(rows[7].date, "");
    // The mark is put in front of the campaign's own description, which stays whole behind it.
    EXPECT_EQ(rows[5].description, "[Custom] - A few of everything");
}

TEST_F(SelectCampaign, NoFolderOrNoFilesGiveNoRows)
{
    // At this point the Campaigns folder does not exist, which has to give an empty list and not
    // an error.
    EXPECT_TRUE(set_campaign_lists(window).empty());
    std::filesystem::create_directories(folder.native() / "Campaigns");
    // A file that is nothing but the ending has no name to show, so it is not listed.
    folder.write("Campaigns\\.cgn", "");
    EXPECT_TRUE(set_campaign_lists(window).empty());
}

TEST_F(SelectCampaign, ARowTellsTheDateTheEconomyTheFirstSideAndTheAuthor)
{
    auto campaign = fixtures::small_campaign();
    campaign->date = Date(1940, 5, 3);
    campaign->author = "Someone";
    campaign->axis_turn = true;
    campaign->economy = std::make_shared<Economy>();
    campaign->economy->seasonal = false;
    campaign->economy->alternate = true;
    campaign->economy->turn_length = 14;

    // Works on the campaign in memory, so no campaign file is needed; the name "May" serves to
    // find the folder _May further down.
    CampaignRow row = campaign_row(window, "May", *campaign, false);
    EXPECT_EQ(row.date, "May 3, 1940");
    EXPECT_EQ(row.info_1, "Turn length: Fixed");
    EXPECT_EQ(row.info_2, "Date advances: Every turn");
    EXPECT_EQ(row.info_3, "Days per turn: 14");
    EXPECT_EQ(row.info_4, "The Axis moves first");
    EXPECT_EQ(row.author, "Author: Someone");

    replace_in_file("#INTERNATIONAL_DATE_FORMAT= 0", "#INTERNATIONAL_DATE_FORMAT= 1", folder.game_path("qvk.ini"));
    // The window keeps the settings it has loaded, so the changed date format counts only after
    // this second load.
    window.load_settings(folder.game_path("qvk.ini"));
    campaign->economy->seasonal = true;
    campaign->economy->normalized = true;
    // With seasonal and normalized both set, the third line tells how income is scaled and no
    // longer names the 14 days.
    row = campaign_row(window, "May", *campaign, false);
    EXPECT_EQ(row.date, "3. May 1940");
    EXPECT_EQ(row.info_3, "Income: scaled to the turn length");

    // The first-side line comes from the campaign's own texts only while its campaign.ini switches them on.
    folder.write("Campaigns\\_May\\localization.txt", "#SELECT_CAMPAIGN_TEXT_6= Berlin opens the war\n");
    // The text file stays in place for both calls and only the switch changes, so the different
    // lines can come from nothing else. Nothing is reloaded in between: campaign_row goes by the
    // campaign.ini it finds at each call.
    write_campaign_ini("May", 0, 1);
    EXPECT_EQ(campaign_row(window, "May", *campaign, false).info_4, "Berlin opens the war");
    write_campaign_ini("May", 0, 0);
    EXPECT_EQ(campaign_row(window, "May", *campaign, false).info_4, "The Axis moves first");
}

TEST_F(SelectCampaign, TheArrowsAndPagesMoveTheSelectionAcrossPages)
{
    // Twenty campaigns, "Campaign a" to "Campaign t", make a full page of 14 rows and a second
    // page of 6.
    for (int i = 0; i < 20; ++i) write_campaign("Campaign " + std::string(1, static_cast<char>('a' + i)));
    std::vector<std::tuple<int32_t, int32_t, std::string>> seen; // selection, offset, page text
    auto note = [&] { seen.emplace_back(dialog.last_item_selected, dialog.list_offset, dialog.page_info_text()); };
    run([&] {
        dialog.then(note);
        click(dialog.row_rectangle(14));
        dialog.then(note);
        click(dialog.down_arrow_rectangle());
        dialog.then(note);
        click(dialog.up_arrow_rectangle());
        dialog.then(note);
        // Moves the selection to 13 first, so that the page arrow starts from the middle of a
        // page. It then lands on 15, the first row of page 2, and not on a row 14 further down.
        click(dialog.up_arrow_rectangle());
        click(dialog.page_down_arrow_rectangle());
        dialog.then(note);
        click(dialog.page_down_arrow_rectangle()); // on the last page: nothing
        dialog.then(note);
        click(dialog.row_rectangle(6)); // only rows 1 to 6 on page 2
        dialog.then(note);
        click(dialog.row_rectangle(7)); // an empty row
        dialog.then(note);
        click(dialog.page_up_arrow_rectangle());
        dialog.then(note);
        click(dialog.up_arrow_rectangle()); // on row 1: nothing
        dialog.then(note);
        // A held arrow left before its release does nothing.
        const Point down = centre(dialog.down_arrow_rectangle());
        // The button goes down on the arrow and comes up 100 pixels to its left, which must not
        // count as a click.
        test_input::left_button_down(down.x, down.y);
        test_input::mouse_move(down.x - 100, down.y);
        test_input::left_button_up(down.x - 100, down.y);
        dialog.then(note);
    });
    // On page 2 a row's number is added to the offset: row 6 selects 14 + 6 = 20, while row 7
    // would be 21 and leaves the selection alone. Paging back selects row 1, not the row chosen
    // there earlier.
    const std::vector<std::tuple<int32_t, int32_t, std::string>> expected = {
        {1, 0, "Page 1 of 2"},   {14, 0, "Page 1 of 2"},  {15, 14, "Page 2 of 2"}, {14, 0, "Page 1 of 2"},
        {15, 14, "Page 2 of 2"}, {15, 14, "Page 2 of 2"}, {20, 14, "Page 2 of 2"}, {20, 14, "Page 2 of 2"},
        {1, 0, "Page 1 of 2"},   {1, 0, "Page 1 of 2"},   {1, 0, "Page 1 of 2"},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(SelectCampaign, TheVictoryConditionsButtonFollowsTheSelectedCampaign)
{
    write_campaign("A With Picture");
    write_campaign("B Without");
    std::filesystem::create_directories(folder.native() / "Campaigns" / "_A With Picture" / "Interface");
    // The button asks only whether the picture exists, so a copy of another bitmap will do.
    std::filesystem::copy_file(folder.native() / "Interface" / "menu_buttons.bmp", folder.native() / "Campaigns" /
                                                                                       "_A With Picture" / "Interface" /
                                                                                       "victory_conditions.bmp");
    std::vector<int32_t> states;
    run([&] {
        // Entry 1 of the states belongs to the victory conditions button: 0 while it can be used,
        // 4 while it is disabled.
        dialog.then([&] { states.push_back(SelectCampaignDialog::campaign_button_states()[1]); });
        click(dialog.row_rectangle(2));
        dialog.then([&] { states.push_back(SelectCampaignDialog::campaign_button_states()[1]); });
        // The next click proves that nothing opened, since it still reaches the list and brings
        // the state back to 0.
        click(dialog.victory_conditions_button_rectangle()); // disabled: nothing opens
        click(dialog.row_rectangle(1));
        dialog.then([&] { states.push_back(SelectCampaignDialog::campaign_button_states()[1]); });
    });
    EXPECT_EQ(states, (std::vector<int32_t>{0, 4, 0}));
    // The picture's path is built from a campaign's name, which a saved game carries: no way out of the folder.
    EXPECT_EQ(victory_conditions_path("C:\\Campaigns", "Europe"),
              "C:\\Campaigns\\_Europe\\Interface\\victory_conditions.bmp");
    // Either kind of slash, an empty name or two dots in a row refuses the path, even where the
    // dots sit inside a name as in "x..y".
    for (const char* name : {"..", "..\\..\\etc", "a/b", "a\\b", "x..y", ""})
        EXPECT_FALSE(victory_conditions_path("C:\\Campaigns", name)) << name;
}

TEST_F(SelectCampaign, ConfirmingReadsTheCampaignAndPutsItsOwnPicturesInForce)
{
    write_campaign("Europe");
    write_campaign_ini("Europe", 1, 0);
    folder.write("Campaigns\\_Europe\\Interface\\A\\menu_buttons.bmp", folder.read("Interface\\menu_buttons.bmp"));
    Bitmap seen(0, 0);
    EXPECT_EQ(run(
                  [&] {
                      // The picture is taken before the click, because OK closes the dialog.
                      seen = *dialog.screen();
                      click(dialog.ok_button_rectangle());
                  },
                  false),
              SelectCampaignDialog::chosen);
    ASSERT_TRUE(dialog.campaign);
    // This name comes from inside the file, which shows that the campaign itself was read and not
    // just its row.
    EXPECT_EQ(dialog.campaign->name, "Small War");
    EXPECT_EQ(dialog.last_path, folder.game_path("Campaigns\\_Europe\\"));
    // The campaign's copy is found first because its campaign.ini switches the interface on and
    // the picture exists there.
    EXPECT_EQ(window.interface_a_file_path("menu_buttons.bmp"), "Campaigns\\_Europe\\Interface\\A\\menu_buttons.bmp");
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(seen, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "select_campaign_dialog.png");
}

TEST_F(SelectCampaign, ACampaignThatCanNoLongerBeReadStartsNothingAndChangesNothing)
{
    write_campaign("Europe");
    // The switch and the picture are both set up, so the path list would change if the failed
    // campaign were put in force after all.
    write_campaign_ini("Europe", 1, 0);
    folder.write("Campaigns\\_Europe\\Interface\\A\\menu_buttons.bmp", folder.read("Interface\\menu_buttons.bmp"));
    const std::vector<std::string> before = window.interface_a_path_list;
    EXPECT_EQ(run([&] {
                  // The row was listed while the file existed; it disappears before OK is handled,
                  // so the failure happens when the campaign is read.
                  std::filesystem::remove(folder.native() / "Campaigns" / "Europe.cgn");
                  click(dialog.ok_button_rectangle());
                  // Two escapes are needed: this one for the error box, and the one run adds to
                  // leave the selection, hence the cancelled result.
                  escape(); // closes the error box
              }),
              SelectCampaignDialog::cancelled);
    EXPECT_FALSE(dialog.campaign);
    EXPECT_EQ(window.interface_a_path_list, before);
    EXPECT_TRUE(window.logged.empty());
}

} // namespace select_campaign_dialog_test
} // namespace qvk::testing
