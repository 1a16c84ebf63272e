/*
 * Turns a tile's ownership and a unit's experience into sprite choices for the unit dialogs. The
 * medal drawing asks medal_fill about each of five places, joins the fill with a colour group into
 * a sprite number and skips a medal whose sprite is not found.
 */
#include "dialogs/unit/unit_picture_pieces.h"

#include <algorithm>
#include <array>

#include "model/campaign.h"
#include "model/tile.h"
#include "model/unit.h"
#include "support/country_ids.h"
#include "support/drawing_routines.h"
#include "support/political_alignments.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// The steps at which a medal fills by a third, as the experience is kept: single precision.
constexpr std::array<float, 15> medal_steps = {0.33f, 0.66f, 1.0f,  1.33f, 1.66f, 2.0f,  2.33f, 2.66f,
                                               3.0f,  3.33f, 3.66f, 4.0f,  4.33f, 4.66f, 5.0f};

} // namespace

int32_t tile_colour_column(const Campaign& campaign, const Tile& tile)
{
    if (is_major_country_id(tile.country_id)) return tile.control_id;
    // An owner without a record in the country array counts as not siding with the Axis.
    const auto& owner = campaign.country_array.item(tile.country_id);
    return owner && owner->alignment == PoliticalAlignmentConstants::axis ? 8 : 7;
}

int32_t medal_fill(float experience, int32_t k)
{
    // Counts the thirds reached over all medals, then takes off three for each earlier medal:
    // experience 1.5 reaches 4 steps, so medal 0 gets 1 + 3 = 4, medal 1 gets 1 + 1 = 2 and the
    // others 1.
    const auto reached = static_cast<int32_t>(
        std::count_if(medal_steps.begin(), medal_steps.end(), [&](float step) { return step <= experience; }));
    return 1 + std::min(3, std::max(0, reached - 3 * k));
}

void draw_experience_medals(MainWindow& window, DeviceContext& target, const Unit& unit, float experience, int32_t left,
                            int32_t top)
{
    GdiBufferState& buffers = gdi_buffer_state(window);
    const SpriteSheetState& sheets = sprite_sheet_state(window);
    if (!buffers.medal_sprite_dc) return;
    const int32_t group = unit.country_id < CountryIdConstants::first_minor ? unit.control_id : 7;
    // Each group has four consecutive sprites: fill 2 in group 7 is sprite 2 + 4 * 6 = 26.
    for (int32_t k = 0; k < 5; ++k)
        if (const Sprite* medal = sheets.medal_sprite_array.find(medal_fill(experience, k) + 4 * (group - 1)))
            draw_sprite_bitmap(target, left + 2 + 17 * k, top, *buffers.medal_sprite_dc, *medal, true);
}

} // namespace qvk
