// A dialog header that reads the model, sets its own fields and calls the core's routines for the player's
// actions: the model-write check must let it pass.
#pragma once
inline int shown_strength(const Campaign& c, int x, int y) { return c.unit_map.item(x, y)->strength; }
inline void choose(Dialog& dialog, Game& game, const MapPosition& at)
{
    dialog.set_title("Units");
    dialog.set_timer(1, 200);
    // game.add_unit(unit, at) in a comment is no write
    disband_unit(game, at);
}
