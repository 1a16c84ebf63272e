/*
 * Copies the set icon to the shown one on add or modify, so set_icon alone changes nothing shown.
 */
#include "platform/tray_icon.h"

namespace qvk {

bool TrayIcon::add()
{
    if (shown_) return false;
    shown_ = true;
    shown_icon_ = icon_;
    return true;
}

bool TrayIcon::modify()
{
    if (!shown_) return false;
    shown_icon_ = icon_;
    return true;
}

bool TrayIcon::remove()
{
    if (!shown_) return false;
    shown_ = false;
    shown_icon_ = 0;
    return true;
}

} // namespace qvk
