// The dialogs' tables of parts: over the pictures of the sample data, centred in the smallest and a larger
// client area, every part lies on its dialog's picture and no two parts of a dialog meet, unless the table
// says that one is drawn inside the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/maps/convoy_map_dialog.h"
#include "dialogs/maps/map_dialog.h"
#include "dialogs/maps/properties_dialog.h"
#include "dialogs/maps/war_map_dialog.h"
#include "dialogs/messages/decision_message_main_dialog.h"
#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/production/new_units_dialog.h"
#include "dialogs/production/production_dialog.h"
#include "dialogs/production/purchase_unit_dialog.h"
#include "dialogs/reports/diplomacy_dialog.h"
#include "dialogs/reports/honours_dialog.h"
#include "dialogs/reports/losses_dialog.h"
#include "dialogs/reports/reports_dialog.h"
#include "dialogs/reports/victory_conditions_dialog.h"
#include "dialogs/research/research_dialog.h"
#include "dialogs/research/research_table_dialog.h"
#include "dialogs/setup/advanced_dialog.h"
#include "dialogs/setup/choose_side_dialog.h"
#include "dialogs/setup/multiplayer_dialog.h"
#include "dialogs/setup/options_dialog.h"
#include "dialogs/setup/saved_game_dialog.h"
#include "dialogs/setup/script_dialog.h"
#include "dialogs/setup/select_campaign_dialog.h"
#include "dialogs/setup/settings_dialog.h"
#include "dialogs/setup/text_entry_dialog.h"
#include "dialogs/setup/video_mode_dialog.h"
#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "fixtures/build_folders.h"
#include "platform/bmp_io.h"

namespace qvk::testing {
namespace dialog_layout_test {

struct LaidOutDialog {
    const char* dialog;
    const DialogLayout& layout;
    const char* picture;         // the picture it shows in the sample data, where its look does not name one
    const char* state = nullptr; // the state it shows that picture in, where its parts differ by state
    Size drawn = {};             // the size of the picture it draws itself, where it loads none
};

const LaidOutDialog laid_out_dialogs[] = {
    {"advanced", AdvancedDialog::layout, nullptr},
    {"choose side", ChooseSideDialog::layout, "choose_side_dialog.bmp"},
    {"convoy map", ConvoyMapDialog::layout, nullptr},
    {"decision", DecisionMessageMainDialog::layout, nullptr},
    {"diplomacy", DiplomacyDialog::layout, nullptr},
    {"fortify", FortifyDialog::layout, nullptr},
    {"honours", HonoursDialog::layout, nullptr},
    {"losses", LossesDialog::layout, nullptr},
    {"map", MapDialog::layout, nullptr},
    {"information", MessageBoxDialog::layout, "okay_message_dialog_1.bmp", "information"},
    {"question", MessageBoxDialog::layout, "yes_no_message_dialog_1.bmp", "question"},
    {"multiplayer", MultiplayerDialog::layout, nullptr},
    {"new units", NewUnitsDialog::layout, nullptr},
    {"options over the main screen", OptionsDialog::layout, "options_dialog_1.bmp", "main screen"},
    {"options over a game", OptionsDialog::layout, "options_dialog_2.bmp", "game"},
    {"production", ProductionQueueDialog::layout, nullptr},
    {"unit properties", PropertiesDialog::layout, "properties_dialog_1.bmp", "unit"},
    {"terrain properties", PropertiesDialog::layout, "properties_dialog_2.bmp", "terrain or resource"},
    {"purchase", PurchaseUnitDialog::layout, nullptr},
    {"reinforcements", ReinforceUnitDialog::layout, "reinforce_unit_dialog.bmp", "reinforcements"},
    {"elite reinforcements", ReinforceUnitDialog::layout, "elite_reinforcements_dialog.bmp", "elite reinforcements"},
    {"rename", RenameDialog::layout, nullptr},
    {"reports", ReportsDialog::layout, nullptr},
    {"research", ResearchDialog::layout, nullptr},
    {"research table", ResearchTableDialog::layout, nullptr},
    {"saved game", SavedGameDialog::layout, nullptr},
    {"script", ScriptDialog::layout, nullptr},
    {"select campaign", SelectCampaignDialog::layout, nullptr},
    {"settings", SettingsDialog::layout, nullptr},
    {"text entry", TextEntryDialog::layout, nullptr},
    {"unit upgrade", UpgradeDialog::layout, nullptr, "unit"},
    {"resource upgrade", UpgradeDialog::layout, nullptr, "resource"},
    {"video mode",
     VideoModeDialog::layout,
     nullptr,
     nullptr,
     {VideoModeDialog::panel_width, VideoModeDialog::panel_height}},
    {"victory conditions", VictoryConditionsDialog::layout, nullptr},
    {"war map", WarMapDialog::layout, nullptr},
};

// The picture's size in the sample data: the Allied set first, then the plain Interface folder, then the
// sample campaign's own pictures.
Size picture_size(const std::string& name)
{
    const std::filesystem::path data = std::filesystem::path(fixtures::build_folder()) / "data";
    for (const std::filesystem::path& file : {data / "Interface" / "A" / name, data / "Interface" / name,
                                              data / "Campaigns" / "_Europe 1939" / "Interface" / name})
        if (std::filesystem::exists(file)) {
            const BitmapPtr picture = load_bmp(file);
            return Size{picture->width(), picture->height()};
        }
    ADD_FAILURE() << "no picture " << name << " in the sample data";
    return {};
}

bool meets(const Rect& a, const Rect& b) { return !a.intersect(b).empty(); }

bool lies_on(const Rect& part, const Rect& picture)
{
    return part.left >= picture.left && part.top >= picture.top && part.right <= picture.right &&
           part.bottom <= picture.bottom && !part.empty();
}

// Whether the part is drawn inside the named one, directly or inside a part that is.
bool lies_within(const DialogLayout& layout, const DialogPart& part, std::string_view name)
{
    for (std::string_view inside = part.drawn_inside; !inside.empty();) {
        if (inside == name) return true;
        const auto holder = std::find_if(layout.parts.begin(), layout.parts.end(),
                                         [&](const DialogPart& p) { return p.name == inside; });
        if (holder == layout.parts.end()) return false;
        inside = holder->drawn_inside;
    }
    return false;
}

// What is wrong with a table over a picture centred in a client area: a part off the picture, two parts that
// meet without being meant to, a part said to lie in another that it misses. Parts of two different states
// of the dialog never show together.
std::vector<std::string> layout_faults(const DialogLayout& layout, Size client, Size picture,
                                       std::string_view state = {})
{
    const Point o{client.width / 2 - picture.width / 2, client.height / 2 - picture.height / 2};
    const Rect on_screen = Rect::from_size(o.x, o.y, picture.width, picture.height);
    std::vector<Rect> places;
    for (const DialogPart& part : layout.parts) places.push_back(place_dialog_part(part, client, picture));
    std::vector<std::string> faults;
    for (size_t i = 0; i < places.size(); ++i) {
        const DialogPart& a = layout.parts[i];
        if (!state.empty() && !a.shown_in.empty() && a.shown_in != state) continue; // another state's picture
        if (!lies_on(places[i], on_screen)) faults.push_back(std::string(a.name) + " leaves the picture");
        for (size_t j = i + 1; j < places.size(); ++j) {
            const DialogPart& b = layout.parts[j];
            if (!state.empty() && !b.shown_in.empty() && b.shown_in != state) continue;
            if (!a.shown_in.empty() && !b.shown_in.empty() && a.shown_in != b.shown_in) continue; // never together
            const bool meant = lies_within(layout, a, b.name) || lies_within(layout, b, a.name);
            if (!meant && meets(places[i], places[j]))
                faults.push_back(std::string(a.name) + " meets " + std::string(b.name));
            if (meant && !meets(places[i], places[j]))
                faults.push_back(std::string(a.name) + " misses " + std::string(b.name));
        }
    }
    return faults;
}

TEST(DialogLayout, EveryPartLiesOnItsPictureAndApartFromTheOthers)
{
    for (const LaidOutDialog& d : laid_out_dialogs) {
        SCOPED_TRACE(d.dialog);
        ASSERT_FALSE(d.layout.parts.empty());
        const Size picture =
            d.drawn.width > 0 ? d.drawn : picture_size(d.picture ? d.picture : std::string(d.layout.look.bitmap_name));
        ASSERT_GT(picture.width, 0);
        for (const Size client : {Size{1024, 768}, Size{1280, 1024}})
            EXPECT_EQ(layout_faults(d.layout, client, picture, d.state ? d.state : ""), std::vector<std::string>{});
    }
}

// The check itself, on a made-up table: a label on its button is meant, a label said to lie in a button it
// misses is not, nor are two buttons that meet or a part that leaves the picture.
enum class MadeUpPart : int32_t { ok, ok_label, cancel, stray_label, hint };
enum class OtherPart : int32_t { ok, cancel };
using P = MadeUpPart;

TEST(DialogLayout, TheCheckFindsPartsThatMeetOrLeaveThePicture)
{
    constexpr DialogPart parts[] = {
        {P::ok, "ok", Across::picture_left, Down::picture_top, {10, 10, 110, 46}},
        {P::ok_label, "ok label", Across::picture_left, Down::picture_top, {20, 20, 100, 36}, "ok"},
        {P::cancel, "cancel", Across::picture_left, Down::picture_top, {100, 10, 200, 46}},
        {P::stray_label, "stray label", Across::picture_left, Down::picture_top, {10, 60, 50, 77}, "cancel"},
        {P::hint, "hint", Across::client_middle, Down::picture_bottom, {-50, -10, 50, 7}},
    };
    static_assert(parts_in_order<MadeUpPart>(parts));
    const DialogLayout layout{.look = {"any.bmp", "small_menu_buttons.bmp", {100, 36}}, .parts = parts};
    EXPECT_EQ(layout_faults(layout, {1024, 768}, {400, 200}),
              (std::vector<std::string>{"ok meets cancel", "cancel misses stray label", "hint leaves the picture"}));
}

// A table is read by its dialog's parts: rows out of the order of the enum, or of another dialog's enum, fail
// the check each dialog makes of its table where it is written.
TEST(DialogLayout, ATablesRowsMustBeItsDialogsPartsInTheirOrder)
{
    constexpr Rect box{0, 0, 10, 10};
    constexpr DialogPart in_order[] = {{OtherPart::ok, "ok", Across::picture_left, Down::picture_top, box},
                                       {OtherPart::cancel, "cancel", Across::picture_left, Down::picture_top, box}};
    constexpr DialogPart swapped[] = {{OtherPart::cancel, "cancel", Across::picture_left, Down::picture_top, box},
                                      {OtherPart::ok, "ok", Across::picture_left, Down::picture_top, box}};
    constexpr DialogPart mixed[] = {{OtherPart::ok, "ok", Across::picture_left, Down::picture_top, box},
                                    {MadeUpPart::ok_label, "ok label", Across::picture_left, Down::picture_top, box}};
    static_assert(parts_in_order<OtherPart>(in_order));
    static_assert(!parts_in_order<OtherPart>(swapped));
    // Rows of another enum are told apart by the address of its mark, which the sanitizer build does not fold
    // into a constant: there a table with such a row fails to compile at all, so these two are asked as the
    // program runs.
    EXPECT_FALSE(parts_in_order<MadeUpPart>(in_order));
    EXPECT_FALSE(parts_in_order<OtherPart>(mixed));
    EXPECT_EQ(in_order[1].part.value, 1);
}

// The places as the dialogs used to work them out by hand, for the three kinds of anchor and a picture of odd
// height, where the picture's bottom and the client's middle plus half its height part by a pixel.
TEST(DialogLayout, APartIsPlacedFromItsAnchors)
{
    struct Case {
        DialogPart part;
        Size client, picture;
        Rect expected;
    };
    const Case cases[] = {
        {{P::ok, "from the corner", Across::picture_left, Down::picture_top, {90, 152, 190, 188}},
         {1024, 768},
         {640, 480},
         {282, 296, 382, 332}},
        {{P::ok,
          "from the middle and the bottom",
          Across::client_middle,
          Down::picture_bottom,
          {-343, -107, -124, -67}},
         {1024, 768},
         {1022, 721},
         {169, 638, 388, 678}},
        {{P::ok,
          "from the middle and half the height",
          Across::client_middle,
          Down::client_middle_plus_half,
          {-50, -58, 50, -22}},
         {1024, 768},
         {1022, 721},
         {462, 686, 562, 722}},
    };
    for (const Case& c : cases) EXPECT_EQ(place_dialog_part(c.part, c.client, c.picture), c.expected) << c.part.name;
}

} // namespace dialog_layout_test
} // namespace qvk::testing
