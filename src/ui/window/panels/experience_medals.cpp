// The experience line of the unit and defender texts: five medals that rise a level each third of an
// experience point (two more for the computer's bonus), or the experience written out.
#include "support/country_ids.h"
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "window/game_draw_window.h"
#include "window/panels/panel_texts.h"

namespace qvk {

bool GameDrawWindow::computer_side_unit(const Unit& unit) const
{
    const Options& options = *game->options;
    return options.ai && (options.axis_ai ? game->axis_unit(unit) : game->allied_unit(unit));
}

void GameDrawWindow::draw_unit_experience_medals_to_screen(const Rect& rectangle, const Unit& unit)
{
    guarded_window(*this, "draw_unit_experience_medals_to_screen", [&] {
        if (!client_dc || !client_buffer_dc || !game || !game->options) return;
        const bool computer = computer_side_unit(unit);
        const float bonus = game->options->computer_experience_bonus;
        if (unit_experience_medals) {
            if (!medal_sprite_dc) return;
            // A row of four levels per style: minor countries share neutral's style, majors their controller's.
            const int32_t style =
                unit.country_id >= CountryIdConstants::first_minor ? CountryIdConstants::neutral : unit.control_id;
            auto medal = [&](int32_t x, int32_t level) {
                if (const Sprite* sprite = medal_sprite_array.find(4 * (style - 1) + level))
                    draw_sprite_bitmap(*client_dc, x, rectangle.top, *medal_sprite_dc, *sprite, true);
            };
            const std::array<int32_t, 5> levels = experience_medal_levels(unit.experience);
            for (int32_t k = 0; k < 5; ++k) medal(rectangle.left + 3 + 17 * k, levels[size_t(k)]);
            if (computer) {
                const std::array<int32_t, 2> bonus_levels = bonus_medal_levels(bonus);
                medal(rectangle.left + 102, bonus_levels[0]);
                medal(rectangle.left + 119, bonus_levels[1]);
            }
            return;
        }
        std::string text = localized_text("#EXPERIENCE=") + "=" +
                           (unit.experience == 0.0f ? std::string("0") : experience_number(unit.experience));
        if (computer) text += " (" + general_number(bonus) + ")";
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, " " + text, rectangle, text_left,
                               arial_14_semibold_font(), game->friendly_unit(unit) ? white_color : gold_font_color,
                               black_color, true, false, false);
    });
}

} // namespace qvk
