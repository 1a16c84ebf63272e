// The notification-area icon of the game window. The desktops this runs on have no such area that SDL
// reaches, so the icon is kept as state only: what it shows and whether it was added, for the window's
// blinking and for tests.
#pragma once

namespace qvk {

class TrayIcon {
public:
    void set_icon(int icon_id) { icon_ = icon_id; }
    int icon() const { return icon_; }
    // Add, modify and delete answer whether the call applied, as the shell's notification call does.
    bool add();
    bool modify();
    bool remove();
    bool shown() const { return shown_; }
    int shown_icon() const { return shown_icon_; }

private:
    int icon_ = 0;
    int shown_icon_ = 0;
    bool shown_ = false;
};

} // namespace qvk
