// The collection at the end of a turn, for the side that has just collected: for each of its major powers
// the income, every convoy it received (with what raiders took from it, where it came from and what the
// season took), every convoy it sent, and its net change, each block framed by the power's flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/splash/summary_panel_splash.h"
#include "support/stored_containers.h"

namespace qvk {

class SplashConvoyMppSummaryDialog : public SummaryPanelSplash {
public:
    explicit SplashConvoyMppSummaryDialog(Window& owner) : SummaryPanelSplash("splash_convoy_summary_dialog", owner) {}

    static constexpr int32_t line_step = 22;  // pixels from one line of a block to the next
    static constexpr int32_t total_step = 25; // to the total line

    // Each list item k of a receiving major (1 to 6) describes the same convoy in the four convoy arrays.
    // The arrays are the caller's and are read only.
    void activate_dialog(int32_t delay, const Array<int32_t>& old_mpp_array, const Array<int32_t>& new_mpp_array,
                         const Array<LinkedList<int32_t>>& convoy_mpp_array,
                         const std::array<std::vector<int32_t>, 7>& lost_convoy_mpp_array,
                         const Array<LinkedList<int32_t>>& convoy_season_decrease_array,
                         const Array<LinkedList<int32_t>>& convoy_country_id_array);

    const Array<int32_t>* old_mpp_array = nullptr;
    const Array<int32_t>* new_mpp_array = nullptr;
    const Array<LinkedList<int32_t>>* convoy_mpp_array = nullptr;
    const std::array<std::vector<int32_t>, 7>* lost_convoy_mpp_array = nullptr;
    const Array<LinkedList<int32_t>>* convoy_season_decrease_array = nullptr;
    const Array<LinkedList<int32_t>>* convoy_country_id_array = nullptr;
    std::vector<int32_t> major_country_list; // the majors shown, in id order

    // Every line drawn, in order: what a test reads back. A cut panel ends with the cut mark.
    struct DrawnLine {
        std::string left, right;
        bool crimson = false;
    };
    const std::vector<DrawnLine>& drawn_lines() const { return drawn_lines_; }

protected:
    std::vector<SummaryLine> summary_lines() const override { return {}; }
    void set_dialog_height() override;
    void draw_summary_text() override;

private:
    struct Convoy {
        int32_t mpp, lost, decrease, source;
    };
    std::vector<Convoy> received_by(int32_t major) const;
    // (receiver, amount) of every convoy the major sent, receivers in id order.
    std::vector<std::pair<int32_t, int32_t>> sent_by(int32_t major) const;
    // Draws one line of a block at its top y; false once the panel has no room left (the mark drawn).
    bool draw_line(int32_t top, const DrawnLine& line, bool italic_left, bool italic_right, int32_t right_from);

    std::vector<DrawnLine> drawn_lines_;
    bool cut_ = false;
};

} // namespace qvk
