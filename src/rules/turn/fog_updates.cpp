// Units that come and go between two rebuilds of the fog of war keep the fog map right for their own cell,
// so the map can be drawn again at once.
#include "model/campaign.h"
#include "support/constants.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

namespace {

constexpr int32_t no_unit = 0, unseen_unit = 1, seen_unit = 3;

} // namespace

void GameWindow::add_unit_and_update_fog_of_war_map(const std::shared_ptr<Unit>& unit, const MapPosition& position)
{
    guarded_window(*this, "add_unit_and_update_fog_of_war_map", [&] {
        game->add_unit(unit, position);
        Map<int>& fog = game->campaign->fog_of_war_map;
        if (game->friendly_unit(*unit)) {
            fog.put(seen_unit, position.x, position.y);
            return;
        }
        fog.put(unseen_unit, position.x, position.y);
        // Seen when a unit of the side to move borders it, over land or sea.
        constexpr int32_t land = TypeIdConstants::land, water = TypeIdConstants::water;
        constexpr std::pair<int32_t, int32_t> borders[] = {{land, land}, {water, water}, {land, water}, {water, land}};
        for (const auto& [mover, counted] : borders) {
            if (game->adjacent_units(1, position, mover, counted, false, false)) {
                fog.put(seen_unit, position.x, position.y);
                return;
            }
        }
    });
}

void GameWindow::remove_unit_and_update_fog_of_war_map(const MapPosition& position)
{
    guarded_window(*this, "remove_unit_and_update_fog_of_war_map", [&] {
        game->remove_unit(position);
        game->campaign->fog_of_war_map.put(no_unit, position.x, position.y);
    });
}

} // namespace qvk
