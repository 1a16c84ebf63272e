// The game window's map dialog and properties dialog, each made at its first use and kept for the run.
#include "dialogs/maps/map_dialog.h"
#include "dialogs/maps/properties_dialog.h"
#include "window/main_window.h"

namespace qvk {

MapDialog& MainWindow::map_dialog()
{
    if (!map_dialog_) map_dialog_ = std::make_shared<MapDialog>();
    return *map_dialog_;
}

PropertiesDialog& MainWindow::properties_dialog()
{
    if (!properties_dialog_) properties_dialog_ = std::make_shared<PropertiesDialog>();
    return *properties_dialog_;
}

std::optional<MapPosition> MainWindow::run_map_dialog() { return map_dialog().activate_dialog(*this); }

void MainWindow::run_properties_dialog(const std::shared_ptr<const Stored>& shown)
{
    properties_dialog().activate_dialog(*this, shown);
}

} // namespace qvk
