// The outcome of the war: one large line over the blacked-out map area, until the player answers.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/splash/splash_dialog.h"
#include "support/stored_containers.h"

namespace qvk {

class SplashVictorySummaryDialog : public SplashDialog {
public:
    explicit SplashVictorySummaryDialog(Window& owner) : SplashDialog("splash_victory_summary_dialog", owner) {}

    // Shows the first line of the list; an empty list shows nothing.
    void activate_dialog(int32_t delay, const LinkedList<std::string>& lines);

    std::string message;

protected:
    void draw_splash_to_buffer() override;
};

} // namespace qvk
