/*
 * Draws switches and arrow selectors over the values in qvk.ini and turns clicks on them into
 * writes of that file. No control keeps a copy of its value: looks, label colours and previews are
 * worked out from the loaded settings at each draw, so a press writes first and redraws
 * afterwards. What may be changed is asked anew each time from three sources: whether the main
 * screen is showing, the game's options and the campaign. setup_own_parts() has to load the
 * pictures before an arrow rectangle or preview is wanted, and release_own_resources() drops them
 * again. Switches and arrows are painted into the client buffer, while labels, previews and the
 * title go to the screen. on_command() opens the child dialogs or closes with the result the
 * opener acts on.
 */
#include "dialogs/setup/options_dialog.h"

#include <algorithm>

#include "dialogs/reports/victory_conditions_dialog.h"
#include "dialogs/setup/advanced_dialog.h"
#include "dialogs/setup/campaign_list.h"
#include "dialogs/setup/setting_lines.h"
#include "dialogs/setup/settings_dialog.h"
#include "model/campaign.h"
#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/main_menu_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart options_dialog_parts[] = {
    // Over the main screen three buttons (the last gives the new game up), over a game four.
    {OptionsDialog::Part::main_ok_button, "main_ok_button", Across::client_middle, Down::client_middle_plus_half, {-338, -88, -119, -48}, {}, "main screen"},
    {OptionsDialog::Part::main_advanced_button, "main_advanced_button",
     Across::client_middle,
     Down::client_middle_plus_half,
     {-109, -88, 110, -48},
     {},
     "main screen"},
    {OptionsDialog::Part::game_ok_button, "game_ok_button", Across::client_middle, Down::client_middle_plus_half, {-438, -88, -219, -48}, {}, "game"},
    {OptionsDialog::Part::game_advanced_button, "game_advanced_button", Across::client_middle, Down::client_middle_plus_half, {-219, -88, 0, -48}, {}, "game"},
    {OptionsDialog::Part::game_victory_conditions_button, "game_victory_conditions_button",
     Across::client_middle,
     Down::client_middle_plus_half,
     {0, -88, 219, -48},
     {},
     "game"},
    {OptionsDialog::Part::game_settings_button, "game_settings_button", Across::client_middle, Down::client_middle_plus_half, {219, -88, 438, -48}, {}, "game"},
    {OptionsDialog::Part::main_back_button, "main_back_button", Across::client_middle, Down::client_middle_plus_half, {120, -88, 339, -48}, {}, "main screen"},
};
// clang-format on
static_assert(parts_in_order<OptionsDialog::Part>(options_dialog_parts));

} // namespace

// The 219 by 40 here equals the size of each rectangle in the table above, for example -338 to
// -119 across and -88 to -48 down. A button picture of another size needs new numbers in both
// places.
const DialogLayout OptionsDialog::layout{.look = {"", "menu_buttons.bmp", {219, 40}}, .parts = options_dialog_parts};

namespace {

// One row per Switch, found by using the enum value as index, so the rows must keep the order of
// the enum. left and top are offsets from the dialog's origin; key names the settings line and
// label the text line.
struct SwitchPlace {
    const char* key;
    int32_t left, top;
    const char* label;
};
// The last two rows share one key because the two border switches are halves of a single number: 0
// and 1 belong to the first, 2 and 3 to the second. A row left out would still compile and leave
// null pointers at the end of the table.
constexpr SwitchPlace switch_places[OptionsDialog::switch_count] = {
    {"#3D_UNITS=", 20, 103, "#OPTIONS_TEXT_1="},         {"#GRID=", 240, 103, "#OPTIONS_TEXT_2="},
    {"#NATIONAL_COLORS=", 460, 103, "#OPTIONS_TEXT_3="}, {"#LAST_TURN_SUMMARY=", 680, 103, "#OPTIONS_TEXT_4="},
    {"#FOG_OF_WAR=", 20, 192, "#OPTIONS_TEXT_5="},       {"#WEATHER=", 240, 192, "#OPTIONS_TEXT_6="},
    {"#UNDO_MOVES=", 460, 192, "#OPTIONS_TEXT_7="},      {"#ALLOW_CHANGES=", 680, 192, "#OPTIONS_TEXT_8="},
    {"#BORDER_STYLE=", 20, 277, "#OPTIONS_TEXT_9="},     {"#BORDER_STYLE=", 20, 299, "#OPTIONS_TEXT_10="},
};

// One row per Style, indexed by the enum value. highest is the largest value allowed, not a count:
// 3 means the four values 0 to 3.
struct StylePlace {
    const char* key;
    int32_t left;
    int32_t highest;
    const char* label;
};
// The border selector has no label of its own, as the two border switches beside it carry the
// text. Its null must not reach localized_text(), which is why draw_text_to_screen() names the two
// counter styles instead of looping over all styles.
constexpr StylePlace style_places[OptionsDialog::style_count] = {
    {"#BORDER_STYLE=", 240, 3, nullptr},
    {"#LAND_COUNTER_STYLE=", 460, 2, "#OPTIONS_TEXT_11="},
    {"#NAVAL_COUNTER_STYLE=", 680, 2, "#OPTIONS_TEXT_12="},
};
// The same height as the first border switch, so that the selectors stand in one line with it.
constexpr int32_t styles_top = 277;
// Index into options_button_states(). Over the main screen the same number belongs to Back, a
// clash that button_disabled() settles.
constexpr int32_t victory_conditions_button = 2;

} // namespace

OptionsDialog::OptionsDialog() : GameDialog("options_dialog", layout) {}
// Defined here because the header only forward declares the child dialogs, and a unique_ptr needs
// the complete type to destroy what it holds.
OptionsDialog::~OptionsDialog() = default;

int32_t OptionsDialog::activate_dialog(Window& window) { return run_dialog(window); }

std::array<int32_t, 4>& OptionsDialog::options_button_states()
{
    // A function-local static lives as long as the program, so an entry keeps its value from one
    // opening to the next until it is set again. In button_disabled() 4 means disabled and other
    // values mean usable.
    static std::array<int32_t, 4> states{0, 0, 0, 0};
    return states;
}

// Keys are not unique: both border switches give "#BORDER_STYLE=", which holds 0 to 3. Code that
// treats a switch's setting as a plain 0 or 1 must handle those two apart, as press_switch() and
// switch_look() do.
const char* OptionsDialog::switch_key(Switch s) { return switch_places[s].key; }

const char* OptionsDialog::style_key(Style s) { return style_places[s].key; }

// ---- what the dialog reads ----------------------------------------------------------------------------------

bool OptionsDialog::main_screen() const { return main_window && main_menu_state(*main_window).show_main_screen; }

// May be null, also when there is a window, so callers test the result before reading a flag.
std::shared_ptr<Options> OptionsDialog::options() const
{
    return main_window ? DialogHost(*main_window).game_options() : nullptr;
}

// Null without a main window or without a game in play; the callers treat both as having no
// campaign.
std::shared_ptr<Campaign> OptionsDialog::campaign() const
{
    return main_window && game_play_state(*main_window).game ? game_play_state(*main_window).game->campaign : nullptr;
}

bool OptionsDialog::campaign_borders() const
{
    const auto c = campaign();
    return c && c->borders;
}

// The name is appended with no separator, so execution_path has to end with its own.
std::string OptionsDialog::settings_file() const { return execution_path + "qvk.ini"; }

void OptionsDialog::reload_settings() { application_support(*main_window).load_settings(settings_file()); }

// Answers from the settings as last loaded, not from the file. After another dialog may have
// written qvk.ini, reload_settings() has to come first.
int32_t OptionsDialog::setting(const char* key) const
{
    return application_support(*main_window).setting_whole_number(key);
}

void OptionsDialog::write(const char* key, int32_t value)
{
    // The key's line is written whatever form it had, so what is drawn next is what the file holds.
    set_setting_line(application_support(*main_window), key, value, settings_file());
}

// A stored 7 reads as 3 for the border and as 2 for a counter style, and -1 reads as 0. The file
// itself is not corrected here; press_style_arrow() steps from the clamped value, so an up press
// on that border value writes 2.
int32_t OptionsDialog::style_value(Style s) const
{
    return std::clamp(setting(style_places[s].key), 0, style_places[s].highest);
}

// False without a campaign, without a main window, when no path can be formed and when the file is
// not there. setup_own_parts() turns the answer into the state of the button.
bool OptionsDialog::has_victory_conditions() const
{
    const auto c = campaign();
    if (!c || !main_window) return false;
    const std::optional<std::string> path =
        victory_conditions_path(campaigns_folder(application_support(*main_window)), c->name);
    return path && file_system::exists(*path);
}

// The three rule switches are free while a new game is being set up; in a game they need the
// options' allow_changes flag. That flag's own switch can be changed only over the main screen and
// with the ai option set. The border switches depend on the campaign alone, and the remaining
// display switches are open at all times.
bool OptionsDialog::may_change(Switch s) const
{
    const auto o = options();
    switch (s) {
    case fog_of_war:
    case weather:
    case undo_moves: return main_screen() || (o && o->allow_changes);
    case allow_changes: return main_screen() && o && o->ai;
    case first_border:
    case second_border: return campaign_borders();
    default: return true;
    }
}

SwitchPictures::Look OptionsDialog::switch_look(Switch s) const
{
    using Look = SwitchPictures::Look;
    const auto o = options();
    switch (s) {
    case first_border:
    case second_border:
        if (!campaign_borders()) return Look::off;
        // Compares two truths so that exactly one of the pair is on. With style 2 the left side is
        // false: the first switch compares it with true and is off, the second compares it with
        // false and is on.
        return (style_value(border_style) < 2) == (s == first_border) ? Look::on : Look::off;
    case allow_changes: {
        // In a game, or with hotseat, email or network play, the switch looks off whatever the
        // file holds. draw_text_to_screen() leaves the label out under the same condition, so the
        // two tests must stay alike.
        const bool shown = main_screen() && !(o && (o->hotseat || o->email || o->network));
        return shown && setting(switch_key(s)) == 1 ? Look::on : Look::off;
    }
    case fog_of_war:
    case weather:
    case undo_moves:
        // The disabled look is kept for a switch that is on but locked. One that is off looks the
        // same locked or not, and then only the grey label tells the player.
        if (setting(switch_key(s)) != 1) return Look::off;
        return may_change(s) ? Look::on : Look::disabled;
    default: return setting(switch_key(s)) == 1 ? Look::on : Look::off;
    }
}

// ---- layout ---------------------------------------------------------------------------------------------------

std::string OptionsDialog::dialog_bitmap_name() const
{
    return main_screen() ? "options_dialog_1.bmp" : "options_dialog_2.bmp";
}

bool OptionsDialog::button_disabled(int32_t button) const
{
    // Button 2 is Back here but victory conditions in a game, and entry 2 of the shared states
    // describes the latter. Without this line Back would be disabled whenever there is no victory
    // conditions picture.
    if (main_screen() && button == main_back_button) return false;
    // The range is tested before the index is used; a button outside 0 to 3 counts as enabled.
    return button >= 0 && button < 4 && options_button_states()[static_cast<size_t>(button)] == 4;
}

std::vector<Rect> OptionsDialog::button_rectangles() const
{
    // A button's number is its position in this list, not its place in the Part enum:
    // main_back_button stands last there and is button 2 here. button_labels() and the cases of
    // on_command() follow the same order, so all three change together.
    if (main_screen())
        return {part_rectangle(Part::main_ok_button), part_rectangle(Part::main_advanced_button),
                part_rectangle(Part::main_back_button)};
    return {part_rectangle(Part::game_ok_button), part_rectangle(Part::game_advanced_button),
            part_rectangle(Part::game_victory_conditions_button), part_rectangle(Part::game_settings_button)};
}

std::vector<std::string> OptionsDialog::button_labels() const
{
    if (main_screen())
        return {localized_text("#START_BUTTON="), localized_text("#ADVANCED_BUTTON="), localized_text("#BACK_BUTTON=")};
    return {localized_text("#OK="), localized_text("#ADVANCED_BUTTON="), localized_text("#VICTORY_CONDITIONS_BUTTON="),
            localized_text("#SETTINGS_MENU=")};
}

Rect OptionsDialog::switch_rectangle(Switch s) const
{
    // Both the drawing and the hit test take their place from here, so a switch moved in the table
    // stays clickable where it is seen.
    const Point o = dialog_origin();
    return switches.switch_rectangle(o.x + switch_places[s].left, o.y + switch_places[s].top);
}

Rect OptionsDialog::switch_label_rectangle(Switch s) const
{
    const Rect r = switch_rectangle(s);
    // Begins 9 pixels right of the switch and is 171 wide, which fits the 220 pixels between two
    // columns of the table only while the switch picture is narrow.
    return Rect{r.right + 9, r.top + 1, r.right + 180, r.bottom + 1};
}

Rect OptionsDialog::style_arrows_rectangle(Style s) const
{
    const Point o = dialog_origin();
    return arrows.pair_rectangle(o.x + style_places[s].left, o.y + styles_top);
}

Rect OptionsDialog::style_up_arrow_rectangle(Style s) const
{
    // The size comes from the loaded picture, so arrows.load() must have run before this is
    // called.
    const Rect pair = style_arrows_rectangle(s);
    return Rect{pair.left, pair.top, pair.left + arrows.small_down_arrowa_bitmap->width(),
                pair.top + arrows.small_down_arrowa_bitmap->height()};
}

Rect OptionsDialog::style_down_arrow_rectangle(Style s) const
{
    // Starts at the bottom edge of the up arrow, with no gap, and takes its size from the other
    // picture.
    const Rect up = style_up_arrow_rectangle(s);
    return Rect{up.left, up.bottom, up.left + arrows.small_down_arrowb_bitmap->width(),
                up.bottom + arrows.small_down_arrowb_bitmap->height()};
}

Rect OptionsDialog::style_label_rectangle(Style s) const
{
    const Rect pair = style_arrows_rectangle(s);
    // 128 pixels wide, like the area that draw_counter_preview() restores, but set 3 pixels
    // further left.
    return Rect{pair.right - 3, pair.bottom + 38, pair.right + 125, pair.bottom + 55};
}

// ---- set-up and painting ----------------------------------------------------------------------------------------

void OptionsDialog::setup_own_parts()
{
    // backdrop_dc() later hands out the main window's own picture, so the map is put on the screen
    // before this dialog first paints.
    if (main_window && main_menu_state(*main_window).show_game) {
        DialogHost(*main_window).draw_map_to_screen();
        display_option_state(*main_window).dialog_popped_up = true;
    }
    switches.load(*this);
    arrows.load(*this);
    auto sheet = [&](const std::optional<std::string>& path, std::string_view name) {
        // A missing sheet ends the set-up with a Failure that names the picture, rather than
        // leaving a null bitmap for the draw methods.
        if (!path) throw Failure("No picture " + std::string(name));
        return load_bmp(file_system::native_path(execution_path + *path));
    };
    // For each sheet the bitmap comes first, since its device context and its sprite array are
    // both built from it. The last two numbers given to a SpriteArray are the cell size, and the
    // cell numbers used by the previews depend on them.
    border_sprites_bitmap =
        sheet(DialogHost(*main_window).bitmap_file_path("border_sprites.bmp"), "border_sprites.bmp");
    border_sprites_dc = DeviceContext(border_sprites_bitmap);
    border_sprite_array = SpriteArray(border_sprites_bitmap->width(), border_sprites_bitmap->height(), 128, 64);
    unit_sprites_bitmap = load_interface_picture("unit_sprites.bmp");
    unit_sprites_dc = DeviceContext(unit_sprites_bitmap);
    unit_sprite_array = SpriteArray(unit_sprites_bitmap->width(), unit_sprites_bitmap->height(), 77, 71);
    counter_sprites_bitmap =
        sheet(DialogHost(*main_window).bitmap_file_path("counter_sprites.bmp"), "counter_sprites.bmp");
    counter_sprites_dc = DeviceContext(counter_sprites_bitmap);
    counter_sprite_array = SpriteArray(counter_sprites_bitmap->width(), counter_sprites_bitmap->height(), 128, 64);
    // Set at every opening, because the states outlive the dialog and another campaign may be in
    // play by now.
    options_button_states()[victory_conditions_button] = has_victory_conditions() ? 0 : 4;
    run_once = true;
}

const DeviceContext* OptionsDialog::backdrop_dc()
{
    if (main_screen()) return parent_buffer_dc();
    // In a game the backdrop is the game screen as it was at the first paint of this opening.
    if (!run_once || !main_window || !display_state(*main_window).client_dc) return nullptr;
    // Used up only once a picture is really there: a paint that finds no client_dc returns above
    // and leaves the flag for the next one. Later paints of this opening get nullptr.
    run_once = false;
    // Only the address is handed out; the device context stays with the main window's display
    // state.
    return &*display_state(*main_window).client_dc;
}

bool OptionsDialog::paint_suppressed() const
{
    // The child dialogs are created at first use, so a null pointer simply means not on the
    // screen.
    auto on_screen = [](const GameDialog* child) { return child && child->exists() && child->is_visible(); };
    return on_screen(advanced_dialog_.get()) || on_screen(game_victory_conditions_dialog_.get()) ||
           on_screen(settings_dialog_.get());
}

void OptionsDialog::draw_own_parts_to_screen()
{
    draw_text_to_screen();
    // Without campaign borders there is no border preview. The presses that would draw one are
    // barred too, by may_change() for the switches and by the skip in on_own_press() for the
    // arrows.
    if (campaign_borders()) draw_border_sprite_to_screen();
    draw_land_counter_sprites_to_screen();
    draw_naval_counter_sprites_to_screen();
    draw_title("#OPTIONS_MENU=");
}

void OptionsDialog::draw_title(const std::string& key) { draw_title_line(localized_text(key)); }

void OptionsDialog::draw_style_pairs(DeviceContext& dc)
{
    for (int32_t s = 0; s < style_count; ++s) {
        const auto style = static_cast<Style>(s);
        const bool shown = style != border_style || campaign_borders();
        const int32_t value = style_value(style);
        // The two flags report a value at its lower or upper bound: a counter style of 0 gives
        // true and false, a style of 2 gives false and true. The border pair gets false for both
        // when the campaign has no borders.
        arrows.draw_pair(dc, style_arrows_rectangle(style), shown && value == 0,
                         shown && value == style_places[s].highest);
    }
}

void OptionsDialog::draw_switches_to_buffer()
{
    guarded("draw_switches_to_buffer", [&] {
        // Picks up the file as it is now, before the looks and arrow bounds below are read from
        // the settings.
        reload_settings();
        for (int32_t s = 0; s < switch_count; ++s)
            switches.draw(*client_buffer_dc, switch_rectangle(static_cast<Switch>(s)),
                          switch_look(static_cast<Switch>(s)));
        draw_style_pairs(*client_buffer_dc);
    });
}

void OptionsDialog::draw_text_to_screen()
{
    guarded("draw_text_to_screen", [&] {
        const auto o = options();
        auto label = [&](const std::string& key, const Rect& at, TextFormat format, ColorRef color) {
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, " " + localized_text(key), at, format,
                                   arial_14_semibold_font(), color, black_color, true, true, false);
        };
        for (int32_t i = 0; i < switch_count; ++i) {
            const auto s = static_cast<Switch>(i);
            ColorRef color = gold_font_color;
            // Grey here covers a locked switch that is off as well, which its picture cannot show.
            if (s == fog_of_war || s == weather || s == undo_moves)
                color = may_change(s) ? gold_font_color : medium_grey_font_color;
            if (s == first_border || s == second_border)
                color = campaign_borders() ? gold_font_color : medium_grey_font_color;
            if (s == allow_changes && !(main_screen() && !(o && (o->hotseat || o->email || o->network))))
                continue; // the switch is not the player's to change here
            label(switch_places[i].label, switch_label_rectangle(s), text_left, color);
        }
        label(style_places[land_counter_style].label, style_label_rectangle(land_counter_style), text_centred,
              gold_font_color);
        label(style_places[naval_counter_style].label, style_label_rectangle(naval_counter_style), text_centred,
              gold_font_color);
    });
}

void OptionsDialog::draw_border_sprite_to_screen()
{
    guarded("draw_border_sprite_to_screen", [&] {
        reload_settings();
        const Rect pair = style_arrows_rectangle(border_style);
        // Previews are drawn only on the screen, so the buffer still holds the bare background.
        // Copying it back first keeps the former preview from remaining around or beneath the new
        // one.
        client_dc->bit_blt(pair.left + 64, pair.top, 64, 64, *client_buffer_dc, pair.left + 64, pair.top, SRCCOPY);
        // The styles lie 10 cells apart, starting at cell 1: values 0 to 3 give cells 1, 11, 21
        // and 31. A sheet with too few cells leaves the place empty instead of reading past its
        // end.
        const int32_t cell = style_value(border_style) * 10 + 1;
        if (cell <= border_sprite_array.count())
            draw_sprite_bitmap(*client_dc, pair.left, pair.top, *border_sprites_dc, border_sprite_array.item(cell),
                               true);
    });
}

void OptionsDialog::draw_counter_preview(Style style)
{
    reload_settings();
    const Rect pair = style_arrows_rectangle(style);
    client_dc->bit_blt(pair.right, pair.top - 12, 128, 76, *client_buffer_dc, pair.right, pair.top - 12, SRCCOPY);
    const int32_t value = style_value(style);
    // Values 0 and 1 give cells 3 and 11. Value 2 draws no counter, and the unit below then stands
    // alone.
    const int32_t cell = value * 8 + 3;
    if (value < 2 && cell <= counter_sprite_array.count())
        draw_sprite_bitmap(*client_dc, pair.right, pair.top + 5, *counter_sprites_dc, counter_sprite_array.item(cell),
                           true);
    const bool naval = style == naval_counter_style;
    // Cells 1 and 2 are the land and naval unit with 3D units on, cells 3 and 4 the same with them
    // off. The unit is drawn after the counter so that it lies on top.
    const int32_t unit = (setting("#3D_UNITS=") == 1 ? 1 : 3) + (naval ? 1 : 0);
    if (unit <= unit_sprite_array.count())
        draw_sprite_bitmap(*client_dc, pair.right + 24, pair.top - 7, *unit_sprites_dc, unit_sprite_array.item(unit),
                           true);
}

void OptionsDialog::draw_land_counter_sprites_to_screen()
{
    guarded("draw_land_counter_sprites_to_screen", [&] { draw_counter_preview(land_counter_style); });
}

void OptionsDialog::draw_naval_counter_sprites_to_screen()
{
    guarded("draw_naval_counter_sprites_to_screen", [&] { draw_counter_preview(naval_counter_style); });
}

// ---- the mouse ----------------------------------------------------------------------------------------------

void OptionsDialog::on_button_highlighted(int32_t button)
{
    // The title line doubles as a help line for the first two buttons; other buttons leave it as
    // it is, and on_button_left() puts the menu title back.
    if (button == 0 || button == 1) draw_title(button == 0 ? "#OPTIONS_MENU_TEXT_1=" : "#OPTIONS_MENU_TEXT_2=");
}

void OptionsDialog::on_button_left() { draw_title("#OPTIONS_MENU="); }

bool OptionsDialog::press_switch(Switch s)
{
    if (s == first_border || s == second_border) {
        const int32_t style = style_value(border_style);
        const bool first = s == first_border;
        // A press on the half already chosen writes nothing and makes no sound.
        if (first ? style < 2 : style > 1) return true; // already the chosen one
        play_menu_selection();
        // Moves by 2 to change halves while keeping the place within the half: 3 becomes 1 for the
        // first switch, 0 becomes 2 for the second.
        write(style_key(border_style), first ? style - 2 : style + 2);
        // Both are redrawn, since choosing one turns the other off.
        switches.draw(*client_dc, switch_rectangle(first_border), switch_look(first_border));
        switches.draw(*client_dc, switch_rectangle(second_border), switch_look(second_border));
        draw_border_sprite_to_screen();
        return true;
    }
    // Anything other than 1 counts as off and becomes 1, so an odd value in the file is put right
    // by the first press. The look drawn next is read back from the settings, which is why the
    // write comes before it.
    write(switch_key(s), setting(switch_key(s)) == 1 ? 0 : 1);
    switches.draw(*client_dc, switch_rectangle(s), switch_look(s));
    // This setting chooses the unit cell in both counter previews, so they have to follow at once.
    if (s == three_d_units) {
        draw_land_counter_sprites_to_screen();
        draw_naval_counter_sprites_to_screen();
    }
    play_menu_selection();
    return true;
}

bool OptionsDialog::press_style_arrow(Style s, bool up)
{
    const int32_t value = style_value(s);
    // The up arrow lowers the value and the down arrow raises it: up does nothing at 0, down
    // nothing at highest.
    if (up ? value < 1 : value >= style_places[s].highest) return true; // at its bound: nothing
    play_menu_selection();
    write(style_key(s), up ? value - 1 : value + 1);
    if (up)
        arrows.draw_pressed_up(*client_dc, style_arrows_rectangle(s));
    else
        arrows.draw_pressed_down(*client_dc, style_arrows_rectangle(s));
    // A step between 1 and 2 crosses from one border half to the other, so the switches are
    // redrawn along with the preview.
    if (s == border_style) {
        draw_border_sprite_to_screen();
        switches.draw(*client_dc, switch_rectangle(first_border), switch_look(first_border));
        switches.draw(*client_dc, switch_rectangle(second_border), switch_look(second_border));
    } else {
        draw_counter_preview(s);
    }
    return true;
}

void OptionsDialog::on_own_press(int x, int y)
{
    // The new value is computed from the old one, so the press must start from what the file holds
    // now.
    reload_settings();
    for (int32_t i = 0; i < switch_count; ++i) {
        const auto s = static_cast<Switch>(i);
        // A locked switch is passed over without a sound or a write.
        if (point_in_rectangle(switch_rectangle(s), x, y) && may_change(s)) {
            press_switch(s);
            return;
        }
    }
    for (int32_t i = 0; i < style_count; ++i) {
        const auto s = static_cast<Style>(i);
        // Without campaign borders the arrows are still drawn, but pressing them has no effect.
        if (s == border_style && !campaign_borders()) continue;
        if (point_in_rectangle(style_up_arrow_rectangle(s), x, y)) {
            press_style_arrow(s, true);
            return;
        }
        if (point_in_rectangle(style_down_arrow_rectangle(s), x, y)) {
            press_style_arrow(s, false);
            return;
        }
    }
}

void OptionsDialog::on_own_release(int /*x*/, int /*y*/)
{
    draw_style_pairs(*client_dc); // takes away the pressed look of an arrow
}

// ---- commands -------------------------------------------------------------------------------------------------

AdvancedDialog& OptionsDialog::advanced_dialog()
{
    // Created at first use and then kept for later openings; paint_suppressed() looks at the same
    // pointer. The two methods below work alike.
    if (!advanced_dialog_) advanced_dialog_ = std::make_unique<AdvancedDialog>();
    return *advanced_dialog_;
}

SettingsDialog& OptionsDialog::settings_dialog()
{
    if (!settings_dialog_) settings_dialog_ = std::make_unique<SettingsDialog>();
    return *settings_dialog_;
}

VictoryConditionsDialog& OptionsDialog::game_victory_conditions_dialog()
{
    if (!game_victory_conditions_dialog_) game_victory_conditions_dialog_ = std::make_unique<VictoryConditionsDialog>();
    return *game_victory_conditions_dialog_;
}

void OptionsDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case ok_command:
    case first_button_command:
        change_dialog_cursor_to_wait();
        close_dialog(accepted);
        break;
    case first_button_command + 1: advanced_dialog().activate_dialog(*this); break;
    case first_button_command + 2: {
        // The third button has two meanings, told apart by the screen it lies over.
        if (main_screen()) { // Back: no game after all
            close_dialog(went_back);
            break;
        }
        // The path is built and tested again because the button state only recorded whether the
        // file was there when the dialog opened.
        const auto c = campaign();
        const std::optional<std::string> path =
            c ? victory_conditions_path(campaigns_folder(application_support(*main_window)), c->name) : std::nullopt;
        if (path && file_system::exists(*path)) game_victory_conditions_dialog().activate_dialog(*this, *path);
        break;
    }
    case first_button_command + 3: {
        // Noted before the child opens, as the settings are overwritten by the reload after it
        // returns.
        const int32_t width = setting("#WINDOW_WIDTH=");
        const int32_t height = setting("#WINDOW_HEIGHT=");
        const int32_t full_screen = setting("#FULL_SCREEN=");
        change_dialog_cursor_to_wait();
        settings_dialog().activate_dialog(*this);
        change_dialog_cursor_to_default();
        reload_settings();
        // A changed size or screen mode closes this dialog too, so that the opener learns of it
        // from the result; other changes leave it open.
        if (setting("#WINDOW_WIDTH=") != width || setting("#WINDOW_HEIGHT=") != height ||
            setting("#FULL_SCREEN=") != full_screen)
            close_dialog(display_changed);
        break;
    }
    case cancel_command: release_on_escape(); break;
    default: break;
    }
}

void OptionsDialog::release_own_resources()
{
    // The device contexts go before the bitmaps they were made from, since Windows does not delete
    // a bitmap that is still selected into one. The child dialogs are kept.
    switches.release();
    arrows.release();
    border_sprites_dc.reset();
    unit_sprites_dc.reset();
    counter_sprites_dc.reset();
    border_sprites_bitmap.reset();
    unit_sprites_bitmap.reset();
    counter_sprites_bitmap.reset();
}

} // namespace qvk
