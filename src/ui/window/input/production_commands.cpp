// The window's side of buying: the purchase dialog, the production view of a major and the new units dialog.
#include "dialogs/production/new_units_dialog.h"
#include "dialogs/production/production_dialog.h"
#include "dialogs/production/purchase_unit_dialog.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::run_purchase_unit_dialog() { purchase_unit_dialog().activate_dialog(*this); }

void MainWindow::run_game_production_dialog(int32_t country_id)
{
    game_production_dialog().activate_dialog(*this, country_id);
}

std::shared_ptr<Unit> MainWindow::run_new_units_dialog()
{
    return new_units_dialog().activate_dialog(*this) == 1 ? new_units_dialog().selected_unit() : nullptr;
}

std::shared_ptr<Unit> MainWindow::new_unit_to_place()
{
    return new_units_dialog_.exists() ? new_units_dialog().selected_unit() : nullptr;
}

void MainWindow::remove_placed_unit_from_production_list()
{
    if (new_units_dialog_.exists()) new_units_dialog().remove_selected_unit_from_production_list();
}

} // namespace qvk
