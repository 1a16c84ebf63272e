#include "platform/keys.h"
#include "platform/message_loop.h"
#include "support/failure.h"
#include "window/strategy_game_window.h"

namespace qvk {

namespace {

// A switch lets the last cursor go (a system cursor is shared, never destroyed) and shows the new one at
// once, without waiting for the mouse to move.
void switch_cursor(StrategyGameWindow& window, const char* routine, int system_cursor_id)
{
    guarded_window(window, routine, [&] {
        window.cursor = system_cursor_id;
        set_cursor(system_cursor_id);
    });
}

} // namespace

void StrategyGameWindow::change_cursot_to_wait() { switch_cursor(*this, "change_cursot_to_wait", SystemCursor::wait); }
void StrategyGameWindow::change_cursor_to_default()
{
    switch_cursor(*this, "change_cursor_to_default", SystemCursor::arrow);
}
void StrategyGameWindow::change_cursor_to_no() { switch_cursor(*this, "change_cursor_to_no", SystemCursor::no); }
void StrategyGameWindow::change_cursor_to_hand() { switch_cursor(*this, "change_cursor_to_hand", SystemCursor::hand); }

bool StrategyGameWindow::on_set_cursor(int hit_code)
{
    return guarded_window(*this, "on_set_cursor", [&] {
        // Before the first switch the client area keeps the platform's cursor.
        if (hit_code != hit_client || !cursor) return false;
        set_cursor(*cursor);
        return true;
    });
}

} // namespace qvk
