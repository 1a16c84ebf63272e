/*
 * Feeds the events of one heading to the shared summary panel. activate_dialog keeps a pointer to
 * the caller's list, not a copy, and summary_lines parses it later, so the list must outlive the
 * splash.
 */
#include "dialogs/splash/splash_summary_dialog.h"

namespace qvk {

void SplashSummaryDialog::activate_dialog(int32_t new_delay, const LinkedList<std::string>& lines,
                                          int32_t new_header_flag)
{
    if (lines.is_empty()) return;
    guarded("activate_dialog", [&] {
        delay = new_delay;
        string_list = &lines;
        header_flag = new_header_flag;
    });
    run_splash();
}

std::string SplashSummaryDialog::top_bitmap_name() const
{
    // Heading 2 gives splash_summary_dialog_top_alt_2.bmp; 0, 4 or a negative heading falls
    // through to the plain top.
    if (header_flag >= 1 && header_flag <= 3)
        return "splash_summary_dialog_top_alt_" + std::to_string(header_flag) + ".bmp";
    return "splash_summary_dialog_top.bmp";
}

std::vector<SummaryLine> SplashSummaryDialog::summary_lines() const
{
    std::vector<SummaryLine> lines;
    if (string_list)
        for (const std::string& line : *string_list) lines.push_back(read_summary_line(line));
    return lines;
}

} // namespace qvk
