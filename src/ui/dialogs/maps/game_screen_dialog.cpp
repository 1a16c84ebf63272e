/*
 * Gives the map dialogs access to the running game, carries the network clock into their picture
 * and routes their timer ticks. Ticks of the surface timer go to the recovery of lost surfaces,
 * and other ticks to the derived dialog.
 */
#include "dialogs/maps/game_screen_dialog.h"

#include "model/campaign.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/options.h"
#include "window/dialog_host.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/network_state.h"
#include "window/state/window_groups.h"

namespace qvk {

Game& GameScreenDialog::game() const { return *game_play_state(*main_window).game; }

const Country& GameScreenDialog::country(int32_t id) const { return *game().campaign->country_array.item(id); }

// Has to run before the buffer is copied to the screen, or an older clock would be painted over
// the current one. Without a client context there is nothing to copy from, so it returns.
void GameScreenDialog::keep_network_clock(int32_t strip_width)
{
    MainWindow& window = *main_window;
    if (!game_play_state(window).game->options->network || !network_state(window).master_clock ||
        !display_state(window).client_dc)
        return;
    const Rect clock = DialogHost(window).screen_layout().info_bar_left_text_rectangle();
    client_buffer_dc->bit_blt(clock.left, clock.top, strip_width, clock.height(), *display_state(window).client_dc,
                              clock.left, clock.top, SRCCOPY);
}

void GameScreenDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        if (timer_id != surface_timer)
            on_own_timer(timer_id);
        else if (dialog_tick_counts(*this))
            recover_lost_surfaces_under(*this);
    });
}

void GameScreenDialog::on_set_focus()
{
    guarded("on_set_focus", [&] { recover_on_focus(*this); });
}

void GameScreenDialog::on_destroy()
{
    stop_surface_watch();
    GameDialog::on_destroy();
}

} // namespace qvk
