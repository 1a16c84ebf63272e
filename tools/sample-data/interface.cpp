// The interface pictures: dialog backgrounds, panels, buttons, arrows, switches, flags and medals,
// in the plain Interface folder and in the Allied (A) and Axis (B) sets.
#include "interface.h"

#include "art.h"
#include "bitmaps.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qvk::sample {

namespace {

struct Theme {
    Colour face, deep, accent, ink;
};

const Theme plain_theme = {rgb(120, 116, 104), rgb(52, 50, 46), rgb(200, 170, 90), rgb(240, 232, 210)};
const Theme allied_theme = {rgb(92, 108, 128), rgb(34, 42, 58), rgb(200, 180, 110), rgb(236, 236, 240)};
const Theme axis_theme = {rgb(112, 110, 100), rgb(46, 44, 40), rgb(190, 60, 50), rgb(236, 230, 220)};

// A dialog's background: framed canvas with a sunken panel. The dialogs write their own titles and texts.
Picture dialog(int w, int h, const Theme& theme)
{
    Picture p(w, h);
    p.vertical_gradient(0, 0, w, h, theme.face, darker(theme.face, 0.35f));
    for (int y = 0; y < h; y += 4) // a faint canvas weave
        for (int x = (y / 4) % 2 * 2; x < w; x += 4) p.set(x, y, darker(theme.face, 0.12f));
    p.frame_rect(0, 0, w, h, theme.deep, 3);
    p.frame_rect(4, 4, w - 8, h - 8, theme.accent, 1);
    if (h >= 60 && w >= 120) p.bevel_rect(10, 10, w - 20, h - 20, darker(theme.face, 0.15f), false);
    return p;
}

// The options show a piece of the chosen border style at (240, 277), the place of its 128 x 64 tile: a
// tile of land under it makes the piece read as the edge of a tile, and a caption names it.
void draw_border_preview_ground(Picture& p, const Theme& theme)
{
    const Colour land = mix(theme.face, rgb(96, 120, 70), 0.6f);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (on_tile_diamond(x, y)) p.set(240 + x, 277 + y, land);
    p.centred_text(240 + 64, 277 + 64 + 12, "BORDERS", theme.ink);
}

// A list's arrow as it rests, 20 pixels square with its corner at (x, y): the dialogs that scroll a list by
// such arrows draw only their pressed look (down_arrowa.bmp, down_arrowb.bmp), over the picture's own.
void resting_arrow(Picture& p, int x, int y, bool up, const Theme& theme)
{
    p.fill_rect(x, y, 20, 20, darker(theme.accent, 0.6f));
    p.frame_rect(x, y, 20, 20, rgb(20, 20, 20));
    if (up)
        p.fill_triangle(x + 10, y + 4, x + 4, y + 15, x + 15, y + 15, theme.accent);
    else
        p.fill_triangle(x + 10, y + 15, x + 4, y + 4, x + 15, y + 4, theme.accent);
}

// The reinforcements' button that asks for the most points, as it rests and pressed (max_button_down.bmp).
Picture max_button(bool pressed, const Theme& theme)
{
    Picture p(60, 24);
    p.bevel_rect(0, 0, 60, 24, pressed ? darker(theme.face, 0.3f) : theme.face, !pressed);
    p.centred_text(30 + pressed, 8 + pressed, "MAX", theme.ink);
    return p;
}

// The settings write only "Enable" beside their three switches (at (197, 280), (197, 375) and (197, 470)) and
// the display modes into their list box at (192, 96): the picture names the list and each switch, and holds
// the box and the list's two arrows at (322, 86) and (322, 193). Its button stands 87 pixels above the foot,
// below the last switch.
void explain_settings(Picture& p, const Theme& theme)
{
    auto caption = [&](int x, int y, const char* words) {
        p.text(x + 1, y + 1, words, theme.deep, 2);
        p.text(x, y, words, theme.ink, 2);
    };
    caption(192, 64, "DISPLAY MODE");
    p.fill_rect(192, 96, 116, 105, darker(theme.face, 0.55f));
    p.frame_rect(192, 96, 116, 105, theme.deep);
    resting_arrow(p, 322, 86, true, theme);
    resting_arrow(p, 322, 193, false, theme);
    caption(197, 253, "TOOL TIPS");
    caption(197, 348, "FULL SCREEN");
    caption(197, 443, "SOUND EFFECTS");
}

// The arrows that rest on a dialog's picture, by the picture's name: the campaign list's, the script and
// event lists' of the script list, the new units' list; and the reinforcements' max button, right of their
// arrow pair (at 139 from the top, 136 for the elite reinforcements).
void draw_resting_controls(Picture& p, const std::string& picture, const Theme& theme)
{
    struct Arrow {
        const char* picture;
        int x, y;
        bool up;
    };
    static const Arrow arrows[] = {
        {"select_campaign_dialog.bmp", 944, 69, true}, {"select_campaign_dialog.bmp", 944, 335, false},
        {"script_dialog.bmp", 188, 69, true},          {"script_dialog.bmp", 188, 439, false},
        {"script_dialog.bmp", 797, 69, true},          {"script_dialog.bmp", 797, 439, false},
        {"new_units_dialog.bmp", 375, 110, true},      {"new_units_dialog.bmp", 375, 401, false},
    };
    for (const Arrow& a : arrows)
        if (picture == a.picture) resting_arrow(p, a.x, a.y, a.up, theme);
    if (picture == "reinforce_unit_dialog.bmp") p.paste(max_button(false, theme), 49, 139);
    if (picture == "elite_reinforcements_dialog.bmp") p.paste(max_button(false, theme), 49, 136);
}

Picture named_dialog(const std::string& picture, int w, int h, const Theme& theme)
{
    Picture p = dialog(w, h, theme);
    if (picture.rfind("options_dialog_", 0) == 0) draw_border_preview_ground(p, theme);
    if (picture == "settings_dialog.bmp") explain_settings(p, theme);
    // The reports and the losses they lead to, each with its heading: the graphs' own title names the pie.
    for (const auto& [name, heading] :
         {std::pair{"reports_dialog.bmp", "REPORTS"}, std::pair{"losses_dialog.bmp", "LOSSES"}})
        if (picture == name) {
            p.centred_text(w / 2 + 1, 29, heading, theme.deep, 3);
            p.centred_text(w / 2, 28, heading, theme.ink, 3);
        }
    draw_resting_controls(p, picture, theme);
    return p;
}

// What the choice of side asks, and what its two arrow pairs (at (53, 271) and (330, 271)) set: the
// dialog writes only their values to the right of them.
void explain_choice_of_side(Picture& p, const Theme& theme)
{
    p.centred_text(p.width() / 2 + 1, 41, "CHOOSE YOUR SIDE", theme.deep, 3);
    p.centred_text(p.width() / 2, 40, "CHOOSE YOUR SIDE", theme.ink, 3);
    p.centred_text(p.width() / 2, 80, "THE COMPUTER PLAYS THE OTHER SIDE", theme.accent);
    const struct {
        int x;
        const char* lines[2];
    } pairs[] = {{53, {"DIFFICULTY", "PRODUCTION OF THE COMPUTER"}},
                 {330, {"EXPERIENCE BONUS", "OF THE COMPUTER UNITS"}}};
    for (const auto& pair : pairs) {
        p.text(pair.x + 1, 245, pair.lines[0], theme.deep, 2);
        p.text(pair.x, 244, pair.lines[0], theme.ink, 2);
        p.text(pair.x, 310, pair.lines[1], theme.accent);
    }
}

Picture panel(int w, int h, const Theme& theme)
{
    Picture p(w, h);
    p.vertical_gradient(0, 0, w, h, darker(theme.face, 0.1f), darker(theme.face, 0.4f));
    p.frame_rect(0, 0, w, h, theme.deep, 2);
    p.frame_rect(3, 3, w - 6, h - 6, theme.accent, 1);
    return p;
}

// The summary splashes' panel comes in pieces that the splash stacks: its top, as many middle strips as it has
// lines, its bottom. Cut from one framed panel of one even face, they join into that panel whatever their
// number: the top carries the upper edge and the title, a middle strip only the sides, the bottom the lower
// edge. The spacer, drawn on a middle strip between two lines, is a groove on the same face, short of the sides.
void save_summary_panel(const Theme& theme, const std::function<void(const Picture&, const std::string&)>& save)
{
    const int w = 600, top = 90, middle = 24, bottom = 70;
    const Colour face = darker(theme.face, 0.2f);
    auto piece = [&](int h, bool upper_edge, bool lower_edge) {
        Picture p(w, h, face);
        for (int x : {0, 1, w - 2, w - 1}) p.fill_rect(x, 0, 1, h, theme.deep);
        p.fill_rect(3, 0, 1, h, theme.accent);
        p.fill_rect(w - 4, 0, 1, h, theme.accent);
        if (upper_edge) {
            p.fill_rect(0, 0, w, 2, theme.deep);
            p.fill_rect(3, 3, w - 6, 1, theme.accent);
        }
        if (lower_edge) {
            p.fill_rect(0, h - 2, w, 2, theme.deep);
            p.fill_rect(3, h - 4, w - 6, 1, theme.accent);
        }
        return p;
    };
    static const char* titles[4] = {"REPORT", "LOSSES", "ACTIVITY", "RESEARCH"};
    for (int t = 0; t < 4; ++t) {
        Picture p = piece(top, true, false);
        p.centred_text(w / 2 + 1, 37, titles[t], theme.deep, 2);
        p.centred_text(w / 2, 36, titles[t], theme.ink, 2);
        save(p, t == 0 ? std::string("splash_summary_dialog_top.bmp")
                       : "splash_summary_dialog_top_alt_" + std::to_string(t) + ".bmp");
    }
    save(piece(middle, false, false), "splash_summary_dialog_middle.bmp");
    save(piece(bottom, false, true), "splash_summary_dialog_bottom.bmp");
    Picture spacer(440, 8, face);
    spacer.fill_rect(0, 3, 440, 1, darker(face, 0.4f));
    spacer.fill_rect(0, 4, 440, 1, lighter(face, 0.25f));
    save(spacer, "splash_summary_dialog_spacer.bmp");
}

// The name on game menu button n (the commands the game gives them), in lines of at most eight letters.
std::vector<std::string> game_menu_button_name(int n)
{
    switch (n) {
    case 1: return {"END", "TURN"};
    case 2: return {"BUY"};
    case 3: return {"PLACE"};
    case 4: return {"MAP"};
    case 5: return {"RESEARCH"};
    case 6: return {"DIPLO-", "MACY"};
    case 7: return {"REPORTS"};
    case 8: return {"MORE"};
    case 16: return {"BACK"};
    case 9: return {"GRID"};
    case 10:
    case 34: return {"UNITS"};
    case 11:
    case 19:
    case 27: return {"NEXT"};
    case 12:
    case 44: return {"CHAT"};
    case 13: return {"OPTIONS"};
    case 14: return {"SAVE"};
    case 15:
    case 47:
    case 55: return {"QUIT"};
    case 17: return {"UNDO"};
    default: return {};
    }
}

// Buttons in their looks, left to right: normal, highlighted, pressed, disabled.
Picture button_sheet(int w, int h, int buttons, const Theme& theme)
{
    // The dialogs and the game menu copy their buttons whole: the first cell keeps its own corner.
    return make_sheet(
        4, buttons, w, h,
        [&](Picture& cell, int n) {
            // A disabled button lies flat and dim, its name faint: it reads as out of use beside the others.
            int look = (n - 1) % 4;
            Colour face = look == 1   ? lighter(theme.face, 0.25f)
                          : look == 3 ? darker(mix(theme.face, rgb(128, 128, 128), 0.6f), 0.35f)
                                      : theme.face;
            if (look == 3) {
                cell.fill_rect(0, 0, w, h, face);
                cell.frame_rect(0, 0, w, h, darker(face, 0.3f));
            } else {
                cell.bevel_rect(0, 0, w, h, face, look != 2);
            }
            if (buttons > 1) { // the game menu: each button's name, in one or two lines; button 0 blank
                const std::vector<std::string> lines = game_menu_button_name((n - 1) / 4);
                const int top = h / 2 - static_cast<int>(lines.size()) * 5 + 1 + (look == 2);
                for (size_t i = 0; i < lines.size(); ++i)
                    cell.centred_text(w / 2 + (look == 2), top + static_cast<int>(i) * 10, lines[i],
                                      look == 3 ? mix(face, theme.ink, 0.35f) : theme.ink);
            }
        },
        SheetCopy::opaque);
}

Picture arrows(int w, int h, bool up_enabled, bool down_enabled, Colour c)
{
    Picture p(w, h, darker(c, 0.6f));
    p.frame_rect(0, 0, w, h, rgb(20, 20, 20));
    Colour off = rgb(90, 90, 90);
    int half = h / 2;
    p.fill_triangle(w / 2, 3, 3, half - 3, w - 4, half - 3, up_enabled ? c : off);
    p.fill_triangle(w / 2, h - 4, 3, half + 2, w - 4, half + 2, down_enabled ? c : off);
    return p;
}

Picture pressed_arrow(int w, int h, bool up, Colour c)
{
    Picture p(w, h, darker(c, 0.3f));
    p.frame_rect(0, 0, w, h, rgb(20, 20, 20));
    if (up)
        p.fill_triangle(w / 2, 3, 3, h - 4, w - 4, h - 4, rgb(255, 255, 255));
    else
        p.fill_triangle(w / 2, h - 4, 3, 3, w - 4, 3, rgb(255, 255, 255));
    return p;
}

Picture check(int state) // 0 off, 1 on, 2 disabled
{
    Picture p(16, 16, rgb(230, 226, 214));
    p.frame_rect(0, 0, 16, 16, rgb(30, 30, 30), 2);
    if (state == 2) p.fill_rect(2, 2, 12, 12, rgb(150, 150, 150));
    if (state == 1) {
        p.line(4, 8, 7, 12, rgb(20, 110, 20), 2);
        p.line(7, 12, 12, 3, rgb(20, 110, 20), 2);
    }
    return p;
}

// A switch, 26 pixels wide: the settings write their display modes from 6 pixels left of a switch's right
// edge, and the longest of them must end inside the list box.
Picture toggle(int state) // 0 off, 1 on, 2 disabled
{
    Picture p(26, 20, state == 2 ? rgb(120, 120, 120) : state == 1 ? rgb(60, 140, 60) : rgb(140, 60, 50));
    p.frame_rect(0, 0, 26, 20, rgb(20, 20, 20), 2);
    p.bevel_rect(state == 1 ? 13 : 3, 3, 10, 14, rgb(200, 200, 190), true);
    return p;
}

Picture flag_sheet(const std::vector<CountryInfo>& countries)
{
    Picture sheet = make_sheet(9, 5, 35, 22, [&](Picture& cell, int id) {
        draw_flag(cell, 1, 1, 33, 20, countries[static_cast<size_t>(id)]);
        cell.frame_rect(0, 0, 35, 22, rgb(20, 20, 20));
    });
    // The flags are copied whole, never with a transparent colour: the first keeps its frame's corner.
    sheet.set(0, 0, rgb(20, 20, 20));
    return sheet;
}

Picture medals()
{
    // One row per medal style (the six majors and the two minor sets), levels 1 to 4 left to right.
    static const Colour ribbons[8] = {rgb(180, 30, 40), rgb(40, 70, 160), rgb(60, 120, 60),   rgb(170, 40, 40),
                                      rgb(30, 30, 30),  rgb(40, 130, 70), rgb(120, 120, 160), rgb(140, 110, 60)};
    return make_sheet(4, 8, 18, 17, [](Picture& cell, int n) {
        int style = (n - 1) / 4, level = (n - 1) % 4 + 1;
        cell.fill_rect(6, 0, 6, 7, ribbons[style]);
        Colour metal = level == 1   ? rgb(150, 100, 60)
                       : level == 2 ? rgb(190, 190, 200)
                       : level == 3 ? rgb(230, 190, 60)
                                    : rgb(240, 240, 250);
        cell.fill_circle(9, 11, 5, metal);
        cell.fill_circle(9, 11, 2, darker(metal, 0.3f));
    });
}

// The controls every picture folder has: check boxes, arrows and the two button sheets.
void write_controls(const std::function<void(const Picture&, const std::string&)>& save, const Theme& theme)
{
    save(check(2), "check_disabled.bmp");
    save(check(0), "check_off.bmp");
    save(check(1), "check_on.bmp");
    save(pressed_arrow(20, 20, true, theme.accent), "down_arrowa.bmp");
    save(pressed_arrow(20, 20, false, theme.accent), "down_arrowb.bmp");
    save(button_sheet(219, 40, 1, theme), "menu_buttons.bmp");
    save(arrows(16, 30, true, true, theme.accent), "small_arrows.bmp");
    save(arrows(16, 30, false, true, theme.accent), "small_arrowsa.bmp");
    save(arrows(16, 30, true, false, theme.accent), "small_arrowsb.bmp");
    save(pressed_arrow(16, 15, true, theme.accent), "small_down_arrowa.bmp");
    save(pressed_arrow(16, 15, false, theme.accent), "small_down_arrowb.bmp");
    save(button_sheet(100, 36, 1, theme), "small_menu_buttons.bmp");
}

void write_set(const std::string& folder, const Theme& theme)
{
    std::filesystem::create_directories(folder);
    auto save = [&folder](const Picture& p, const std::string& name) { p.save_bmp(folder + "/" + name); };
    struct Sized {
        const char* name;
        int w, h;
    };
    // Dialog backgrounds of the two sides' sets, large enough for the controls each dialog places on them
    // and no larger than the smallest screen (the map dialogs hold the 1002 x 584 map picture at (10, 10), and
    // are as high as that screen, so that no strip of the game screen stays above them).
    static const Sized dialogs[] = {
        {"advanced_dialog.bmp", 640, 480},
        {"convoy_map_dialog.bmp", 1022, 768},
        {"decision_dialog.bmp", 880, 420},
        {"diplomacy_dialog.bmp", 800, 700},
        {"elite_reinforcements_dialog.bmp", 600, 420},
        {"fortify_dialog.bmp", 520, 300}, // its label on the left clear of the buttons on the right
        {"honours_dialog.bmp", 700, 500},
        {"losses_dialog.bmp", 900, 620},
        {"map_dialog.bmp", 1022, 768},
        {"new_units_dialog.bmp", 560, 640},
        // The message boxes differ in width alone: their rows end with the buttons, 159 below the top. The
        // password entry's box (yes-no 2) is higher, for its field and warning.
        {"okay_message_dialog_1.bmp", 400, 180},
        {"okay_message_dialog_2.bmp", 500, 180},
        {"okay_message_dialog_3.bmp", 600, 180},
        {"okay_cancel_message_dialog.bmp", 500, 240},
        {"options_dialog_2.bmp", 900, 560},
        {"production_dialog.bmp", 860, 680},
        {"properties_dialog_1.bmp", 840, 480}, // the unit's table reaches 397 right of the middle
        {"properties_dialog_2.bmp", 840, 480},
        {"purchase_unit_dialog.bmp", 920, 700},
        {"reinforce_unit_dialog.bmp", 600, 420},
        {"rename_dialog.bmp", 400, 160},
        {"reports_dialog.bmp", 900, 620},
        {"research_dialog.bmp", 800, 600},
        {"research_table_dialog.bmp", 760, 700},
        {"saved_game_dialog_1.bmp", 640, 480},
        {"saved_game_dialog_3.bmp", 640, 480},
        {"script_dialog.bmp", 860, 600},
        {"settings_dialog.bmp", 640, 600},
        {"splash_media_dialog.bmp", 640, 480},
        {"splash_message_dialog.bmp", 620, 120},
        {"upgrade_dialog.bmp", 860, 460},
        {"war_map_dialog.bmp", 1022, 768}, // its column of three buttons below the map
        {"yes_no_message_dialog_1.bmp", 400, 180},
        {"yes_no_message_dialog_2.bmp", 500, 240},
        {"yes_no_message_dialog_3.bmp", 600, 180},
    };
    for (const auto& d : dialogs) save(named_dialog(d.name, d.w, d.h, theme), d.name);
    save_summary_panel(theme, save);

    // The game screen's panels in the three screen sizes.
    static const int widths[3] = {1024, 1280, 1600}, heights[3] = {768, 1024, 1200};
    static const int unit_box[3] = {384, 450, 560}, resource_box[3] = {350, 540, 750},
                     mpp_box[3][2] = {{57, 278}, {57, 534}, {89, 662}};
    for (int i = 0; i < 3; ++i) {
        std::string size = "_" + std::to_string(widths[i]) + "x" + std::to_string(heights[i]) + ".bmp";
        save(panel(widths[i] - 14, 19, theme), "info_bar" + size);
        save(panel(unit_box[i], 107, theme), "unit_box" + size);
        save(panel(resource_box[i], 107, theme), "resource_box" + size);
        // Under the last game menu button down to the panel row: six flags, 46 pixels apart, with their MPP.
        Picture mpp = panel(mpp_box[i][0], mpp_box[i][1], theme);
        for (int k = 0; k < 6; ++k) mpp.frame_rect(6, 8 + 46 * k, 37, 24, theme.deep);
        save(mpp, "flag_mpp_box" + size);
    }
    Picture date_box = panel(290, 107, theme);
    date_box.fill_rect(2, 23, 276, 76, rgb(20, 30, 50)); // the mini map's place: 276 x 76 from (2, 23)
    save(date_box, "date_mini_map_box.bmp");
    Picture background(1600, 1200, darker(theme.face, 0.5f));
    for (int y = 0; y < 1200; y += 8)
        for (int x = (y / 8 % 2) * 8; x < 1600; x += 16) background.fill_rect(x, y, 8, 8, darker(theme.face, 0.56f));
    save(background, "background.bmp");

    write_controls(save, theme);
    save(button_sheet(49, 42, 57, theme), "game_menu_buttons.bmp");
    save(max_button(true, theme), "max_button_down.bmp");
}

} // namespace

void write_interface(const std::string& folder, const std::vector<CountryInfo>& countries)
{
    write_set(folder + "/A", allied_theme);
    write_set(folder + "/B", axis_theme);

    auto save = [&folder](const Picture& p, const std::string& name) { p.save_bmp(folder + "/" + name); };
    struct Sized {
        const char* name;
        int w, h;
    };
    // The message boxes as in the sides' sets.
    static const Sized dialogs[] = {
        {"advanced_dialog.bmp", 640, 480},         {"choose_side_dialog.bmp", 640, 480},
        {"multiplayer_dialog.bmp", 640, 480},      {"network_choose_side_dialog.bmp", 640, 480},
        {"network_server_dialog.bmp", 500, 300},   {"network_client_dialog.bmp", 500, 300},
        {"okay_message_dialog_1.bmp", 400, 180},   {"okay_message_dialog_2.bmp", 500, 180},
        {"okay_message_dialog_3.bmp", 600, 180},   {"options_dialog_1.bmp", 900, 560},
        {"saved_game_dialog_2.bmp", 900, 480},     {"script_dialog.bmp", 860, 600},
        {"select_campaign_dialog.bmp", 1000, 600}, {"settings_dialog.bmp", 640, 600},
        {"small_popup_message.bmp", 300, 60},      {"yes_no_message_dialog_1.bmp", 400, 180},
        {"yes_no_message_dialog_2.bmp", 500, 240}, {"yes_no_message_dialog_3.bmp", 600, 180},
    };
    for (const auto& d : dialogs) {
        Picture p = named_dialog(d.name, d.w, d.h, plain_theme);
        if (std::string(d.name) == "choose_side_dialog.bmp") explain_choice_of_side(p, plain_theme);
        save(p, d.name);
    }

    // The full-screen pictures of the main menu, the credits and the two loading screens.
    auto screen = [&](const std::string& title, Colour sky, Colour land, int title_x = 512, int title_y = 560) {
        Picture p(1024, 768);
        p.vertical_gradient(0, 0, 1024, 480, sky, lighter(sky, 0.5f));
        p.vertical_gradient(0, 480, 1024, 288, land, darker(land, 0.5f));
        for (int i = 0; i < 7; ++i) { // a column of aircraft over the horizon
            Picture plane(77, 71);
            draw_unit(plane, 29, rgb(60, 64, 70), UnitLook::three_d);
            p.paste(plane, 120 + i * 110, 140 + (i % 2) * 40, true);
        }
        p.centred_text(title_x, title_y, title, rgb(245, 240, 220), 6);
        return p;
    };
    // The main menu's six buttons share one blank picture; their names stand beside them on the screen.
    Picture main_screen = screen("QVK 1939-1945", rgb(70, 90, 130), rgb(80, 96, 60), 690);
    static const int button_tops[6] = {210, 300, 390, 486, 570, 660};
    static const char* button_names[6] = {"NEW GAME", "LOAD GAME", "MULTIPLAYER",
                                          "CONTINUE", "SETTINGS",  "CREDITS AND QUIT"};
    for (int i = 0; i < 6; ++i) {
        main_screen.text(284, button_tops[i] + 15, button_names[i], rgb(20, 24, 30), 2);
        main_screen.text(282, button_tops[i] + 13, button_names[i], rgb(245, 240, 220), 2);
    }
    save(main_screen, "main_screen.bmp");
    // The credits rise into a box 620 pixels high in the middle of the screen: their title stands above it.
    save(screen("CREDITS", rgb(40, 40, 60), rgb(60, 60, 50), 512, 24), "credits.bmp");
    save(screen("1939", rgb(120, 90, 70), rgb(90, 80, 60)), "splash_1.bmp");
    save(screen("LOADING", rgb(60, 70, 90), rgb(70, 80, 60)), "splash_2.bmp");
    // The logo among the credit lines: black is the credits' transparent colour, so it has none.
    Picture logo(200, 64, rgb(30, 34, 44));
    logo.frame_rect(0, 0, 200, 64, rgb(200, 170, 90), 3);
    logo.centred_text(100, 22, "LONGBARROW", rgb(235, 215, 160), 2);
    save(logo, "logo.bmp");

    write_controls(save, plain_theme);
    save(make_sheet(8, 1, 47, 34,
                    [](Picture& cell, int n) {
                        // Sprite 7 is the highlight frame drawn round a chosen flag; the others are its quieter looks.
                        Colour c = n == 7 ? rgb(250, 220, 60) : mix(rgb(250, 220, 60), rgb(90, 90, 90), n / 8.0f);
                        cell.frame_rect(0, 0, 47, 34, c, 3);
                    }),
         "flag_highlight_sprites.bmp");
    save(flag_sheet(countries), "flag_sprites.bmp");
    // The industry icon sits in the 18-pixel info bar line, 3 pixels below its top.
    Picture industry(16, 14);
    industry.fill_rect(1, 6, 14, 8, rgb(120, 100, 80));
    industry.fill_rect(3, 1, 3, 6, rgb(90, 80, 70));
    industry.fill_rect(9, 3, 3, 4, rgb(90, 80, 70));
    industry.fill_rect(3, 9, 3, 3, rgb(250, 220, 100));
    industry.fill_rect(9, 9, 3, 3, rgb(250, 220, 100));
    save(industry, "industry.bmp");
    Picture escort(36, 16);
    escort.fill_ellipse(9, 9, 8, 3, rgb(230, 60, 60));
    escort.fill_triangle(7, 9, 11, 9, 9, 2, rgb(230, 60, 60));
    escort.fill_ellipse(27, 9, 8, 3, rgb(60, 120, 230));
    escort.fill_triangle(25, 9, 29, 9, 27, 2, rgb(60, 120, 230));
    save(escort, "interceptor_escort.bmp");
    save(medals(), "medal_sprites.bmp");
    save(toggle(2), "switch_disabled.bmp");
    save(toggle(0), "switch_off.bmp");
    save(toggle(1), "switch_on.bmp");
    // The reports' resource icons, 31 x 31: item k shows resource type k - 1. The reports copy them whole,
    // with no transparent colour, so each stands on a ground of its own and the sheet has no key colour.
    const Colour icon_ground = rgb(44, 48, 54);
    Picture icons = make_sheet(8, 1, 31, 31, [&](Picture& cell, int n) {
        Picture full(128, 77);
        draw_resource_picture(full, n == 8 ? 7 : n == 7 ? 8 : n);
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 31; ++x) {
                const Colour c = full.at(33 + x * 2, 11 + y * 2);
                cell.set(x, y, c == key_colour ? icon_ground : c);
            }
    });
    icons.set(0, 0, icon_ground);
    save(icons, "resource_sprites.bmp");
    // The options' previews of the unit pictures: a land and a ship in the 3-D and the military look.
    save(make_sheet(4, 1, 77, 71,
                    [&](Picture& cell, int n) {
                        draw_unit(cell, n % 2 == 1 ? 11 : 35, countries[1].colour,
                                  n <= 2 ? UnitLook::three_d : UnitLook::military);
                    }),
         "unit_sprites.bmp");
}

} // namespace qvk::sample
