// The countdown of the turns left: two large lines over the blacked-out map area, 50 pixels apart.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/splash/splash_dialog.h"

namespace qvk {

class SplashTurnSummaryDialog : public SplashDialog {
public:
    explicit SplashTurnSummaryDialog(Window& owner) : SplashDialog("splash_turn_summary_dialog", owner) {}

    void activate_dialog(int32_t delay, const std::string& message_1, const std::string& message_2);

    std::string message_1; // the upper line
    std::string message_2; // the lower line
    Rect rect_1;
    Rect rect_2;

protected:
    void setup_splash() override;
    void draw_splash_to_buffer() override;
};

// Blacks out the map area of the buffer and writes one line large and centred in the box.
void draw_over_black_map(DeviceContext& buffer, const Rect& game_rect, const std::string& text, const Rect& box);

} // namespace qvk
