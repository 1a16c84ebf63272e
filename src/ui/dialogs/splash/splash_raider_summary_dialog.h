// The convoy raids of the turn, at the end of the convoy phase: one line per raided convoy's source,
// framed by that country's flags, which come in a list of their own. The lines are shown whole.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/splash/summary_panel_splash.h"
#include "support/stored_containers.h"

namespace qvk {

class SplashRaiderSummaryDialog : public SummaryPanelSplash {
public:
    explicit SplashRaiderSummaryDialog(Window& owner) : SummaryPanelSplash("splash_raider_summary_dialog", owner) {}

    // Line k of `string_list` is framed by the flags of item k of `country_id_list`. An empty list shows
    // nothing.
    void activate_dialog(int32_t delay, const LinkedList<std::string>& string_list,
                         const LinkedList<int32_t>& country_id_list);

    const LinkedList<std::string>* string_list = nullptr; // the caller's, read only
    const LinkedList<int32_t>* country_id_list = nullptr;

protected:
    std::vector<SummaryLine> summary_lines() const override;
};

} // namespace qvk
