// The menus of a right click on the map: the unit pop-up with its sub-menus, rebuilt at each click, and the
// three small menus of HQ attachment. Made once, at their first use, for the window's life.
#pragma once

#include <cstdint>

#include "platform/popup_menu.h"

namespace qvk {

class LocalizationText;

struct UnitMenus {
    explicit UnitMenus(const LocalizationText& texts);

    PopupMenu unit_popup_menu;
    PopupMenu upgrade_menu;
    PopupMenu properties_menu;
    PopupMenu sack_menu;
    PopupMenu sub_mode_menu;
    PopupMenu air_mode_menu;
    PopupMenu hq_mode_menu;
    PopupMenu paratroops_mode_menu;
    PopupMenu engineers_mode_menu;
    PopupMenu attach_popup_menu;
    PopupMenu detach_popup_menu;
    PopupMenu cancel_popup_menu;
    // Where the upgrade and sack sub-menus stand in the last build of the unit pop-up, -1 when absent.
    int32_t upgrade_position = -1;
    int32_t sack_position = -1;
};

} // namespace qvk
