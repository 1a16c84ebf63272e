// The backdrop of what opens over the game screen: the real window, headless, clears its message line and
// copies the screen as it stands, overlays and all, into its client buffer.
#include <gtest/gtest.h>

#include "platform/raster_ops.h"
#include "shell/program_window.h"

namespace qvk {
namespace screen_backdrop_test {

using ScreenBackdrop = testing::ProgramWindowTest<>;

TEST_F(ScreenBackdrop, TheBufferTakesTheScreenAsItStandsWithTheMessageLineCleared)
{
    ASSERT_TRUE(fixtures::start_game_from_main_menu(window)) << "no game was started";
    // What only the screen shows: a message and a patch drawn straight onto it, as a cursor or a path is.
    window.draw_message_text_to_screen("A message to be cleared");
    const Rect patch{300, 200, 340, 230};
    window.client_dc->bit_blt(patch.left, patch.top, patch.width(), patch.height(), WHITENESS);
    ASSERT_NE(window.client_buffer_bitmap->pixels(), window.screen()->pixels());

    window.draw_client_to_buffer_dc();
    EXPECT_EQ(window.client_buffer_bitmap->pixels(), window.screen()->pixels()) << "the buffer holds the screen";
    EXPECT_EQ(window.client_buffer_dc->get_pixel(patch.left + 5, patch.top + 5), ColorRef(0xFFFFFF));
    const Pixels shown = window.screen()->pixels();
    window.draw_message_text_to_screen("");
    EXPECT_EQ(window.screen()->pixels(), shown) << "the message line was already clear";
}

} // namespace screen_backdrop_test
} // namespace qvk
