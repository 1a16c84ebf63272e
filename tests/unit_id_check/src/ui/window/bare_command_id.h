// A window header that greys the disband order by its bare command id: the check must refuse it.
#pragma once
inline void grey_disband(PopupMenu& menu) { menu.enable_item(42, MenuFlags::grayed); }
