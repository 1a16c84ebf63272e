// The commands of the main menu and the game menu by name: the ids that a button, a key or the game itself
// sends to the one command handler. The unit commands of the pop-up menus follow, from the undo of a move on.
#pragma once

#include <cstdint>

namespace qvk {

struct MenuCommandIds {
    static constexpr int32_t first = 8;
    static constexpr int32_t last = 71;

    // The main menu's buttons 1 to 6, in their order.
    static constexpr int32_t new_game = 8;
    static constexpr int32_t load_game = 9;
    static constexpr int32_t multiplayer = 10;
    static constexpr int32_t continue_last_game = 11;
    static constexpr int32_t settings = 12;
    static constexpr int32_t credits = 13; // they end the program
    // The next side of a hotseat game takes its turn.
    static constexpr int32_t hand_over_hotseat_turn = 14;
    // The game menu's first page. From here on a command waits while the computer moves.
    static constexpr int32_t end_turn = 15;
    static constexpr int32_t purchase = 16;
    static constexpr int32_t new_units = 17;
    static constexpr int32_t map_and_messages = 18;
    static constexpr int32_t research = 19;
    static constexpr int32_t diplomacy = 20;
    static constexpr int32_t reports = 21;
    static constexpr int32_t second_page = 22;
    // The game menu's second page.
    static constexpr int32_t grid = 23;
    static constexpr int32_t hide_or_show_units = 24;
    static constexpr int32_t next_unit = 25;
    static constexpr int32_t chat = 26;
    static constexpr int32_t options = 27;
    static constexpr int32_t save = 28;
    static constexpr int32_t quit = 29; // after a question
    // Back to the main menu: after a quit, and after a turn saved for the other player.
    static constexpr int32_t return_to_main_menu = 30;
    static constexpr int32_t return_to_main_menu_after_saved_turn = 31;
    static constexpr int32_t first_page = 32;
    // The last move taken back; the first of the unit commands.
    static constexpr int32_t undo_move = 33;
    static constexpr int32_t first_unit_command = undo_move;
    // The unit pop-up menu's orders. No menu sends 43.
    static constexpr int32_t reinforce = 34;
    static constexpr int32_t elite_reinforce = 35;
    static constexpr int32_t upgrade_resource = 36;
    static constexpr int32_t upgrade_unit = 37;
    static constexpr int32_t operate = 38;
    static constexpr int32_t transport = 39;
    static constexpr int32_t amphibious_transport = 40;
    static constexpr int32_t unload = 41; // also a click on the transport's tile
    static constexpr int32_t disband = 42;
    static constexpr int32_t rename = 44;
    // The properties of what stands on the tile.
    static constexpr int32_t river_properties = 45;
    static constexpr int32_t terrain_properties = 46;
    static constexpr int32_t resource_properties = 47;
    static constexpr int32_t unit_properties = 48;
    // The modes: a sub's, an air fleet's or carrier's (automatic to ground attack, in the order of their
    // mode numbers) and an HQ's, which shares the automatic one.
    static constexpr int32_t sub_hunt = 49;
    static constexpr int32_t sub_silent = 50;
    static constexpr int32_t automatic_mode = 51;
    static constexpr int32_t air_intercept = 52;
    static constexpr int32_t air_escort = 53;
    static constexpr int32_t air_ground_attack = 54;
    static constexpr int32_t hq_automatic_assisted = 55;
    static constexpr int32_t hq_manual = 56;
    static constexpr int32_t prepare_drop = 57;
    static constexpr int32_t fortify = 58;
    // HQ attachment, and the Cancel of every pop-up menu.
    static constexpr int32_t attach = 59;
    static constexpr int32_t detach = 60;
    static constexpr int32_t cancel = 61;
    // A new commander for an HQ: the n-th candidate (1 to 10) of the sack menu.
    static constexpr int32_t first_replacement_commander = 62;
    static constexpr int32_t last_replacement_commander = 71;
    static constexpr int32_t replacement_commander(int32_t n) { return first_replacement_commander - 1 + n; }
    static constexpr int32_t replacement_commander_number(int32_t command_id)
    {
        return command_id - first_replacement_commander + 1;
    }
};

static_assert(MenuCommandIds::last_replacement_commander == MenuCommandIds::last);

} // namespace qvk
