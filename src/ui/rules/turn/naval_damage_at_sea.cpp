// Naval damage at sea: at the end of a turn the storms strike the ships of the side whose turn ends; each
// damaged or lost ship is shown where it is, unless the computer plays that side behind the fog of war.
#include "model/transport.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_naval_damages_at_sea()
{
    guarded_window(*this, "handle_naval_damages_at_sea", [&] {
        change_cursot_to_wait();
        bool storm_sound_played = false;
        const Array<std::string> type_names = unit_type_text(static_cast<const ApplicationText&>(*this));
        for (const auto& p : game->unit_position_list()) {
            const std::optional<int32_t> loss = game->naval_storm_loss(*p);
            if (!loss) continue;
            const std::shared_ptr<Unit> unit = game->campaign->unit_map.item(p->x, p->y);
            const bool shown = !(ai_turn && game->options->fog_of_war);
            if (shown) {
                center_map_on_map_position(*p, true);
                wait_milliseconds(250);
                draw_unit_selection_highlight_on_map_surface(*p);
                draw_map_to_screen();
                wait_milliseconds(1000);
            }
            const bool transport =
                unit->id == UnitIdConstants::transport || unit->id == UnitIdConstants::amphibious_transport;
            const std::string label = unit->name.empty() || transport ? type_names.item(unit->id) : unit->name;
            const bool lost = unit->strength - *loss < 1;
            if (shown) {
                if (sound_effects && !storm_sound_played) play_storm_sound();
                show_splash_message(3000, label + " " + window_text(lost ? "#LOST_AT_SEA=" : "#DAMAGED_AT_SEA="),
                                    unit->country_id);
                draw_map_to_screen();
                wait_milliseconds(250);
            }
            game->apply_naval_storm_loss(*p, *loss);
            if (shown) {
                draw_map_layers_on_map_surface();
                draw_map_to_screen();
                wait_milliseconds(250);
            }
            storm_sound_played = true;
        }
        change_cursor_to_default();
    });
}

} // namespace qvk
