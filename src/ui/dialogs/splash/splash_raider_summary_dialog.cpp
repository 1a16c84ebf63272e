/*
 * Passes the caller's report lines, with a flag id for each, to the summary panel, reading both
 * lists through pointers while the splash is up.
 */
#include "dialogs/splash/splash_raider_summary_dialog.h"

namespace qvk {

void SplashRaiderSummaryDialog::activate_dialog(int32_t new_delay, const LinkedList<std::string>& lines,
                                                const LinkedList<int32_t>& ids)
{
    // With nothing to report no splash opens, and the pointers of an earlier showing stay as they
    // were.
    if (lines.is_empty()) return;
    guarded("activate_dialog", [&] {
        delay = new_delay;
        string_list = &lines;
        country_id_list = &ids;
    });
    run_splash();
}

std::vector<SummaryLine> SplashRaiderSummaryDialog::summary_lines() const
{
    std::vector<SummaryLine> lines;
    if (!string_list) return lines;
    int32_t k = 1;
    for (const std::string& line : *string_list) {
        // A line without its id (the caller's lists out of step) shows no flag.
        const int32_t id = country_id_list && country_id_list->valid_index(k) ? country_id_list->i_th(k) : no_flag_id;
        lines.push_back(SummaryLine{line, id});
        ++k;
    }
    return lines;
}

} // namespace qvk
