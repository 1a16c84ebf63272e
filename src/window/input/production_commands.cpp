// The window's side of buying: the purchase dialog, the production view of a major, the new units dialog
// and where a new unit may stand.
#include "model/campaign.h"
#include "model/country.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/game.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::run_purchase_unit_dialog()
{
    purchase_unit_dialog().activate_dialog(*this);
}

void MainWindow::run_game_production_dialog(int32_t country_id)
{
    game_production_dialog().activate_dialog(*this, country_id);
}

// Hands back the unit selected in the dialog only when the dialog ends with 1; any other result
// gives null, so callers must test for it.
std::shared_ptr<Unit> MainWindow::run_new_units_dialog()
{
    return new_units_dialog().activate_dialog(*this) == 1 ? new_units_dialog().selected_unit() : nullptr;
}

// Null as long as the new units dialog does not exist; the check comes first so that asking does
// not reach for the dialog itself.
std::shared_ptr<Unit> MainWindow::new_unit_to_place()
{
    return new_units_dialog_.exists() ? new_units_dialog().selected_unit() : nullptr;
}

void MainWindow::remove_placed_unit_from_production_list()
{
    if (new_units_dialog_.exists())
        new_units_dialog().remove_selected_unit_from_production_list();
}

PositionList MainWindow::calculate_unit_purchase_placement_list(const Unit& unit)
{
    PositionList list;
    const Campaign& campaign = *game->campaign;
    const Country* own =
        campaign.country_array.valid_index(unit.country_id) ? campaign.country_array.item(unit.country_id).get() : nullptr;
    // A unit whose country id is out of range, or whose country slot is empty, gets an empty list.
    if (!own)
        return list;
    for (int32_t x = 0; x < campaign.tile_map.width(); ++x)
        for (int32_t y = 0; y < campaign.tile_map.height(); ++y) {
            const Tile* tile = campaign.tile_map.item(x, y).get();
            const Resource* r = campaign.resource_map.item(x, y).get();
            // The cell must be free, its resource at strength 5 or more, and its tile under the
            // unit's control.
            if (!tile || !r || campaign.unit_map.item(x, y) || r->strength < 5 || tile->control_id != unit.control_id)
                continue;
            // A unit of type 1 at a resource with id 4 passes, at id 0 it does not; type 2 is the
            // reverse. Other types find no place.
            const bool land_town = unit.type_id == 1 && (r->id == 3 || r->id == 4 || r->id == 5);
            const bool port = unit.type_id == 2 && r->id == 0;
            // A build flag other than 0 narrows the choice to tiles of the unit's own country;
            // with 0, controlled tiles of other countries count too.
            if ((land_town || port) && (own->build_flag == 0 || tile->country_id == unit.country_id))
                list.extend(std::make_shared<MapPosition>(x, y));
        }
    return list;
}

} // namespace qvk
