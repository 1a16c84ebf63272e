// The window's routines of the intelligence reports: the reports are the core's
// (rules/turn/intelligence_reports.h); the window keeps the last campaign's copy of the intelligence map.
#include "rules/turn/intelligence_reports.h"

#include "model/campaign.h"
#include "support/failure.h"
#include "support/stored_graph.h"
#include "window/game_window.h"

namespace qvk {

std::string GameWindow::intelligence_report_text(const Unit& unit, const MapPosition& p) const
{
    return qvk::intelligence_report_text(*game, *this, unit, p);
}

void GameWindow::handle_unit_intelligence_reports()
{
    guarded_window(*this, "handle_unit_intelligence_reports", [&] {
        qvk::handle_unit_intelligence_reports(*game, *this);
        if (last_campaign) last_campaign->set_intelligence_map(*deep_copy(game->campaign->intelligence_map));
    });
}

} // namespace qvk
