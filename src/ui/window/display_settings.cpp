// The display switches and styles of the game screen, taken from the settings file as the options dialog
// left it.
#include "model/campaign.h"
#include "rules/game.h"
#include "window/game_draw_window.h"

namespace qvk {

void GameDrawWindow::take_display_settings()
{
    // Loaded first, since the switches and styles below are looked up in the settings just read.
    load_settings(program_folder() + "qvk.ini");
    three_d_units = setting_is_on("#3D_UNITS=");
    grid = setting_is_on("#GRID=");
    national_colors = setting_is_on("#NATIONAL_COLORS=");
    // Borders need the switch, a game and a campaign that has them. The test for game comes before
    // its campaign is read, so without a game borders is false even when the file turns it on.
    borders = setting_is_on("#BORDERS=") && game && game->campaign->borders;
    unit_experience_medals = setting_is_on("#UNIT_EXPERIENCE_MEDALS=");
    unit_strength_values = setting_is_on("#UNIT_STRENGTH_VALUES=");
    resource_strength_values = setting_is_on("#RESOURCE_STRENGTH_VALUES=");
    research_values = setting_is_on("#RESEARCH_VALUES=");
    hq_attachment_highlights = setting_is_on("#HQ_ATTACHMENT_HIGHLIGHTS=");
    intercept_range_highlights = setting_is_on("#INTERCEPT_RANGE_HIGHLIGHTS=");
    escort_range_highlights = setting_is_on("#ESCORT_RANGE_HIGHLIGHTS=");
    last_turn_summary = setting_is_on("#LAST_TURN_SUMMARY=");
    // The styles are numbers, not switches, so they are read by value and narrowed to int32_t; no
    // range is checked here.
    border_style = static_cast<int32_t>(setting_value("#BORDER_STYLE="));
    land_counter_style = static_cast<int32_t>(setting_value("#LAND_COUNTER_STYLE="));
    naval_counter_style = static_cast<int32_t>(setting_value("#NAVAL_COUNTER_STYLE="));
}

} // namespace qvk
