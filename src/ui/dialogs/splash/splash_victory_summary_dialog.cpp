/*
 * Writes the first line of a list across the whole blacked-out game rectangle. The text is copied
 * into message, so the caller may empty its list afterwards.
 */
#include "dialogs/splash/splash_victory_summary_dialog.h"

#include "dialogs/splash/splash_turn_summary_dialog.h"

namespace qvk {

void SplashVictorySummaryDialog::activate_dialog(int32_t new_delay, const LinkedList<std::string>& lines)
{
    if (lines.is_empty()) return;
    guarded("activate_dialog", [&] {
        delay = new_delay;
        message = lines.first();
    });
    run_splash();
}

void SplashVictorySummaryDialog::draw_splash_to_buffer()
{
    const Rect g = game_rect();
    draw_over_black_map(*client_buffer_dc, g, message, g);
}

} // namespace qvk
