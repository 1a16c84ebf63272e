// The window's routines of the computer's upgrades: the passes are the core's (ai/passes/upgrades.h); the
// window shows an upgrade the other side may see.
#include "ai/passes/upgrades.h"

#include "support/failure.h"
#include "window/animation/animate_upgrades.h"

namespace qvk {

void AnimateUpgrades::animate_upgrades_of_land_units()
{
    // The upgrade passes get the game and the window but no pass context, unlike the transport
    // passes.
    guarded_window(*this, "animate_upgrades_of_land_units", [&] { qvk::animate_upgrades_of_land_units(*game, *this); });
}

void AnimateUpgrades::animate_upgrades_of_land_units_special()
{
    guarded_window(*this, "animate_upgrades_of_land_units_special",
                   [&] { qvk::animate_upgrades_of_land_units_special(*game, *this); });
}

void AnimateUpgrades::animate_upgrades_of_naval_units()
{
    guarded_window(*this, "animate_upgrades_of_naval_units",
                   [&] { qvk::animate_upgrades_of_naval_units(*game, *this); });
}

void AnimateUpgrades::animate_upgrades_of_naval_units_special()
{
    guarded_window(*this, "animate_upgrades_of_naval_units_special",
                   [&] { qvk::animate_upgrades_of_naval_units_special(*game, *this); });
}

void AnimateUpgrades::animate_upgrades_of_resources()
{
    guarded_window(*this, "animate_upgrades_of_resources", [&] { qvk::animate_upgrades_of_resources(*game, *this); });
}

Array<int32_t> AnimateUpgrades::upgrade_helper(const Unit& unit)
{
    // The lambda's array comes back through guarded_window as the routine's own result.
    return guarded_window(*this, "upgrade_helper", [&] { return qvk::upgrade_helper(*game, unit); });
}

void AnimateUpgrades::pass_upgrade_shown(const MapPosition& p, bool resource)
{
    // Recentres when the tile lies in the two outermost columns or rows of the view, or outside
    // it. With an offset of 10 and 20 tiles visible across, columns 12 to 27 leave the map where
    // it is; 11 and 28 move it.
    if (p.x <= map_offset_x + 1 || p.x >= map_offset_x + max_visible_horizontal_tiles() - 2 ||
        p.y <= map_offset_y + 1 || p.y >= map_offset_y + max_visible_vertical_tiles() - 2) {
        center_map_on_map_position(p, true);
        // The half second lets the player find the new place before the highlight appears.
        wait_milliseconds(500);
    }
    if (resource)
        draw_resource_selection_highlight_on_map_surface(p);
    else
        draw_unit_selection_highlight_on_map_surface(p);
    // The highlight was drawn on the map surface, so it has to be brought to the screen before the
    // one-second wait that lets it be seen.
    draw_map_to_screen();
    wait_milliseconds(1000);
}

} // namespace qvk
