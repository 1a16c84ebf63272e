// The display options of the settings, the play-state flags and the debug switches (the game menu's state
// is game_menu_state.h).
#pragma once

#include <cstdint>

namespace qvk {

struct DisplayOptionState {
    bool runable = false;       // start-up succeeded: the window may be shown
    bool initialized = false;   // a game is set up on the game screen
    bool three_d_units = false; // the "#3D_UNITS=" setting: unit pictures instead of military symbols
    bool grid = false;
    bool national_colors = false;
    bool borders = false;
    bool unit_experience_medals = false;
    bool unit_strength_values = false;
    bool resource_strength_values = false;
    bool research_values = false;
    bool hq_attachment_highlights = false;
    bool intercept_range_highlights = false;
    bool escort_range_highlights = false;
    bool sound_effects = false;
    bool tool_tips = false;
    int32_t border_style = 0;
    int32_t land_counter_style = 0;
    int32_t naval_counter_style = 0;

    bool animating_replay = false;
    bool playing_replay = false; // a recorded turn is being played back
    bool ai_turn = false;        // the computer plays the side to move
    bool new_units_dialog_skipped = false;
    bool hotseat_password_dialog_skipped = false;
    bool email_save_game_dialog_skipped = false;
    bool new_units_dialog_popup = false;
    bool splash_summary_dialog_popup = false;
    bool dialog_popped_up = false;
    bool password_dialog_popped_up = false;
    bool track_menu_popped_up = false;

    bool debug_save = false;
    bool debug_logs = false;
    bool debug_animation = false;
    bool debug_ai = false;
    bool debug_combat = false;

    int32_t map_width = 32; // the campaign's map size once a game is in play
    int32_t map_height = 32;
};

} // namespace qvk
