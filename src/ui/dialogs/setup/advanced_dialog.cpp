/*
 * Shows twelve switches backed by lines of qvk.ini and turns one over in the file when it is
 * pressed. The advanced_switches table drives everything: the index s picks the same row for the
 * key, the place, the label and the campaign feature needed. campaign_flag tells whether the
 * campaign supports a row, may_change adds the conditions for rules, and the picture and label
 * colour follow from these. Settings are loaded from the file before the switches are painted and
 * before a press is handled, so a change made elsewhere in the file is picked up.
 */
#include "dialogs/setup/advanced_dialog.h"

#include "dialogs/setup/script_dialog.h"
#include "dialogs/setup/setting_lines.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "window/dialog_host.h"
#include "window/state/game_play_state.h"
#include "window/state/main_menu_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart advanced_dialog_parts[] = {
    {AdvancedDialog::Part::advanced_ok_button, "advanced_ok_button", Across::client_middle, Down::client_middle_plus_half, {-229, -85, -10, -45}},
    {AdvancedDialog::Part::advanced_cancel_button, "advanced_cancel_button", Across::client_middle, Down::client_middle_plus_half, {10, -85, 229, -45}},
};
// clang-format on
static_assert(parts_in_order<AdvancedDialog::Part>(advanced_dialog_parts));

} // namespace

// The button size of 219 by 40 equals both button rectangles: -229 to -10 and 10 to 229 across,
// and -85 to -45 down.
const DialogLayout AdvancedDialog::layout{.look = {"advanced_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                          .parts = advanced_dialog_parts};

namespace {

// Which campaign feature a switch needs: none, borders, or one of the three rules.
enum class Needs { nothing, borders, purchases, research, diplomacy };

// One switch: its setting key, its place measured from the dialog's origin, the key of its label
// text, and the campaign feature without which it cannot be turned on.
struct AdvancedSwitch {
    const char* key;
    bool right_column;
    int32_t top;
    const char* label;
    Needs needs;
};
// The position in this table is the s of all the methods. Borders must stay in row 0, because
// draw_text_to_screen tests for s == 0. A table shorter than switch_count would still compile, but
// would leave rows with null keys.
constexpr AdvancedSwitch advanced_switches[AdvancedDialog::switch_count] = {
    {"#BORDERS=", false, 103, "#ADVANCED_MENU_TEXT_1=", Needs::borders},
    {"#HQ_ATTACHMENT_HIGHLIGHTS=", false, 128, "#ADVANCED_MENU_TEXT_2=", Needs::nothing},
    {"#INTERCEPT_RANGE_HIGHLIGHTS=", false, 153, "#ADVANCED_MENU_TEXT_3=", Needs::nothing},
    {"#ESCORT_RANGE_HIGHLIGHTS=", false, 178, "#ADVANCED_MENU_TEXT_4=", Needs::nothing},
    {"#UNIT_EXPERIENCE_MEDALS=", true, 103, "#ADVANCED_MENU_TEXT_5=", Needs::nothing},
    {"#UNIT_STRENGTH_VALUES=", true, 128, "#ADVANCED_MENU_TEXT_6=", Needs::nothing},
    {"#RESOURCE_STRENGTH_VALUES=", true, 153, "#ADVANCED_MENU_TEXT_7=", Needs::nothing},
    {"#RESEARCH_VALUES=", true, 178, "#ADVANCED_MENU_TEXT_8=", Needs::nothing},
    {"#PRODUCTION_DELAY=", false, 271, "#ADVANCED_MENU_TEXT_9=", Needs::purchases},
    {"#SOFT_BUILD_LIMITS=", true, 271, "#ADVANCED_MENU_TEXT_10=", Needs::purchases},
    {"#RESEARCH=", false, 296, "#ADVANCED_MENU_TEXT_11=", Needs::research},
    {"#DIPLOMACY=", true, 296, "#ADVANCED_MENU_TEXT_12=", Needs::diplomacy},
};

// Borders depends on the campaign too, but counts as a display switch, so the limits on changing
// rules do not touch it. With the present table the rules are rows 8 to 11.
bool is_rule(int32_t s)
{
    const Needs needs = advanced_switches[s].needs;
    return needs != Needs::nothing && needs != Needs::borders;
}

} // namespace

// Constructor and destructor are defined here because the header only declares ScriptDialog, and
// the unique_ptr that owns it needs the full type to delete it.
AdvancedDialog::AdvancedDialog() : GameDialog("advanced_dialog", layout) {}
AdvancedDialog::~AdvancedDialog() = default;

int32_t AdvancedDialog::activate_dialog(Window& options_dialog) { return run_dialog(options_dialog); }

const char* AdvancedDialog::switch_key(int32_t s) { return advanced_switches[s].key; }

// With no window, game or campaign the answer is false for each row, even one that needs nothing.
// Once there is a campaign, rows that need nothing are true.
bool AdvancedDialog::campaign_flag(int32_t s) const
{
    const std::shared_ptr<Campaign> c =
        main_window && game_play_state(*main_window).game ? game_play_state(*main_window).game->campaign : nullptr;
    if (!c) return false;
    switch (advanced_switches[s].needs) {
    case Needs::borders: return c->borders;
    case Needs::purchases: return c->purchases;
    case Needs::research: return c->research;
    case Needs::diplomacy: return c->diplomacy;
    default: return true;
    }
}

// In a running game with allow_changes off, the research rule is refused even if the campaign has
// research. With it on, the campaign's own flag still decides. Display rows skip the test of the
// options.
bool AdvancedDialog::may_change(int32_t s) const
{
    if (!is_rule(s)) return campaign_flag(s);
    const std::shared_ptr<Options> o = main_window ? DialogHost(*main_window).game_options() : nullptr;
    // main_window is tested first, because main_menu_state dereferences it. Missing options count
    // as changes not allowed.
    return main_window && (main_menu_state(*main_window).show_main_screen || (o && o->allow_changes)) &&
           campaign_flag(s);
}

// The picture can differ from the file: a diplomacy setting of 1 is drawn as off in a campaign
// without diplomacy. A rule that is set and in force but may not be changed is drawn as disabled
// while the game is shown.
SwitchPictures::Look AdvancedDialog::switch_look(int32_t s) const
{
    using Look = SwitchPictures::Look;
    if (application_support(*main_window).setting_whole_number(advanced_switches[s].key) != 1) return Look::off;
    if (!is_rule(s)) return campaign_flag(s) ? Look::on : Look::off;
    if (may_change(s)) return Look::on;
    return main_menu_state(*main_window).show_game && campaign_flag(s) ? Look::disabled : Look::off;
}

// ---- layout ----

std::vector<Rect> AdvancedDialog::button_rectangles() const
{
    return {part_rectangle(Part::advanced_ok_button), part_rectangle(Part::advanced_cancel_button)};
}

Rect AdvancedDialog::switch_rectangle(int32_t s) const
{
    const Point o = dialog_origin();
    return switches.switch_rectangle(o.x + (advanced_switches[s].right_column ? 305 : 40),
                                     o.y + advanced_switches[s].top);
}

// The label starts 9 to the right of the switch and is 220 - 9 = 211 wide. It follows the switch
// rectangle, so moving a switch in the table moves its label too.
Rect AdvancedDialog::switch_label_rectangle(int32_t s) const
{
    const Rect r = switch_rectangle(s);
    return Rect{r.right + 9, r.top + 1, r.right + 220, r.bottom + 1};
}

// ---- painting ----

bool AdvancedDialog::paint_suppressed() const
{
    // The pointer is read directly, not through script_dialog(), which would create the dialog
    // during a mere paint.
    const GameDialog* scripts = script_dialog_.get();
    return scripts && scripts->exists() && scripts->is_visible();
}

void AdvancedDialog::draw_switches_to_buffer()
{
    guarded("draw_switches_to_buffer", [&] {
        application_support(*main_window).load_settings(settings_file());
        for (int32_t s = 0; s < switch_count; ++s)
            switches.draw(*client_buffer_dc, switch_rectangle(s), switch_look(s));
    });
}

void AdvancedDialog::draw_text_to_screen()
{
    guarded("draw_text_to_screen", [&] {
        for (int32_t s = 0; s < switch_count; ++s) {
            // Rows 1 to 7 never turn grey. Row 0 does so when the campaign lacks borders, and a
            // rule whenever a press on it would be refused.
            const bool grey = (s == 0 && !campaign_flag(s)) || (is_rule(s) && !may_change(s));
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, " " + localized_text(advanced_switches[s].label),
                                   switch_label_rectangle(s), text_left, arial_14_semibold_font(),
                                   grey ? medium_grey_font_color : gold_font_color, black_color, true, true, false);
        }
    });
}

void AdvancedDialog::draw_own_parts_to_screen()
{
    draw_text_to_screen();
    draw_title("#ADVANCED_MENU=");
}

void AdvancedDialog::draw_title(const std::string& key) { draw_title_line(localized_text(key)); }

// The title line doubles as a help line: it explains the button under the pointer until
// on_button_left puts the dialog's title back.
void AdvancedDialog::on_button_highlighted(int32_t button)
{
    draw_title(button == 0 ? "#ADVANCED_BUTTON_TEXT_1=" : "#ADVANCED_BUTTON_TEXT_2=");
}

void AdvancedDialog::on_button_left() { draw_title("#ADVANCED_MENU="); }

// ---- a press on a switch ----

void AdvancedDialog::on_own_press(int x, int y)
{
    // The new value is worked out from the old one, so the file is read again before the press is
    // handled.
    application_support(*main_window).load_settings(settings_file());
    for (int32_t s = 0; s < switch_count; ++s)
        if (point_in_rectangle(switch_rectangle(s), x, y) && may_change(s)) {
            // The key's line is written whatever form it had, so the switch shows what the file now holds.
            const char* key = advanced_switches[s].key;
            // A value of 1 becomes 0 and every other value becomes 1, matching switch_look, which
            // takes only 1 as set.
            set_setting_line(application_support(*main_window), key,
                             application_support(*main_window).setting_whole_number(key) == 1 ? 0 : 1, settings_file());
            // Only this switch is redrawn, straight to the window, since no other row's look
            // depends on its setting.
            switches.draw(*client_dc, switch_rectangle(s), switch_look(s));
            play_menu_selection();
            return;
        }
}

// ---- commands ----

ScriptDialog& AdvancedDialog::script_dialog()
{
    // Created on first use and then kept, so later openings use the same dialog.
    if (!script_dialog_) script_dialog_ = std::make_unique<ScriptDialog>();
    return *script_dialog_;
}

// The second button opens the script list over this dialog and does not close it, while OK and the
// first button end it with 1.
void AdvancedDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case ok_command:
    case first_button_command: close_dialog(1); break;
    case first_button_command + 1: script_dialog().activate_dialog(*this); break;
    case cancel_command: release_on_escape(); break;
    default: break;
    }
}

} // namespace qvk
