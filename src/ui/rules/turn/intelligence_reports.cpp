// The window's routines of the intelligence reports: the reports are the core's
// (rules/turn/intelligence_reports.h).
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
    guarded_window(*this, "handle_unit_intelligence_reports",
                   [&] { qvk::handle_unit_intelligence_reports(*game, *this); });
}

} // namespace qvk
