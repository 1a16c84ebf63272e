// A window header that writes a map layer of the campaign and puts a unit on the map: the model-write check
// must refuse both.
#pragma once
inline void spot_on_screen(Campaign& c, int x, int y) { c.fog_of_war_map.put(Fog::spotted, x, y); }
inline void place_on_screen(Game& game, const std::shared_ptr<Unit>& unit, const MapPosition& at)
{
    game.add_unit(unit, at);
}
