// The summaries of the last turn at the start of a player's turn: one line per event, framed by the flags
// of the country it concerns, at most 14 lines.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/splash/summary_panel_splash.h"
#include "support/stored_containers.h"

namespace qvk {

class SplashSummaryDialog : public SummaryPanelSplash {
public:
    explicit SplashSummaryDialog(Window& owner) : SummaryPanelSplash("splash_summary_dialog", owner) {}

    static constexpr int32_t most_lines = 14;

    // Shows the lines (each ending in its country's id) for `delay` ms under the heading `header_flag`:
    // 1 losses, 2 activity, 3 research, anything else the plain top. An empty list shows nothing.
    void activate_dialog(int32_t delay, const LinkedList<std::string>& string_list, int32_t header_flag);

    const LinkedList<std::string>* string_list = nullptr; // the caller's, read only
    int32_t header_flag = 0;

protected:
    std::string top_bitmap_name() const override;
    std::vector<SummaryLine> summary_lines() const override;
    int32_t line_limit() const override { return most_lines; }
};

} // namespace qvk
