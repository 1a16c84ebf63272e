// Popup menus: items, separators, sub-menus, grey items and check marks, drawn by the layer over the screen
// and tracked in a nested loop. A chosen item reaches the owner afterwards as a menu command.
#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace qvk {

// Item flags and states, with the values the game's menu code passes.
struct MenuFlags {
    static constexpr int string = 0x0000;
    static constexpr int enabled = 0x0000;
    static constexpr int unchecked = 0x0000;
    static constexpr int by_command = 0x0000;
    static constexpr int grayed = 0x0001;
    static constexpr int disabled = 0x0002;
    static constexpr int checked = 0x0008;
    static constexpr int popup = 0x0010;
    static constexpr int by_position = 0x0400;
    static constexpr int separator = 0x0800;
};

class PopupMenu {
public:
    struct Item {
        std::string text;
        int command_id = 0;
        int state = 0; // grayed, disabled, checked
        PopupMenu* sub_menu = nullptr;
        bool separator = false;
        bool selectable() const { return !separator && !(state & (MenuFlags::grayed | MenuFlags::disabled)); }
    };

    void append_string(int command_id, const std::string& text, int flags = MenuFlags::string);
    void append_separator();
    // The sub-menu stays the caller's: removing the item leaves it intact.
    void append_popup(PopupMenu& sub_menu, const std::string& text, int flags = MenuFlags::string);
    bool remove_by_position(int position);
    void remove_all();
    int item_count() const { return static_cast<int>(items_.size()); }
    const std::vector<Item>& items() const { return items_; }

    // By command id (searching sub-menus too, first match) or, with MenuFlags::by_position, by position.
    // Each answers the item's former state, or -1 when there is no such item.
    int menu_state(int id_or_position, int flags = MenuFlags::by_command) const;
    int enable_item(int id_or_position, int flags); // enabled, grayed or disabled
    int check_item(int id_or_position, int flags);  // checked or unchecked

private:
    Item* find(int id_or_position, int flags);
    const Item* find(int id_or_position, int flags) const;
    std::vector<Item> items_;
};

// Shows the menu with its top-left corner at a screen point and tracks it until an item is chosen or the
// menu is dismissed. Answers the chosen command id (0 when none); a chosen id is also posted to the owner
// as a menu command, which it receives after this returns.
int track_popup_menu(PopupMenu& menu, Window& owner, Point screen_point);

// The menu that is being tracked, for tests: nullptr when none.
const PopupMenu* tracked_popup_menu();

} // namespace qvk
