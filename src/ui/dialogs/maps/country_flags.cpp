/*
 * Scales a capital's map position into the picture and pushes the flag back from the edges, and
 * picks a frame from a country's alignment and activation.
 */
#include "dialogs/maps/country_flags.h"

#include "model/country.h"
#include "support/political_alignments.h"

namespace qvk {

Rect flag_rectangle(const Rect& picture, int32_t map_width, int32_t map_height, const MapPosition& capital,
                    Size frame_size)
{
    const int32_t L = picture.left, T = picture.top, R = picture.right, B = picture.bottom;
    int32_t x = (picture.width() * capital.x) / map_width + L - 11;
    int32_t y = (picture.height() * capital.y) / map_height + T;
    const int32_t mx = (frame_size.width - flag_width) / 2, my = (frame_size.height - flag_height) / 2;
    // The margins hold half the frame's overhang plus 2 pixels: a frame 41 wide gives mx 3, so x
    // is at least L + 5. In a picture too narrow for both margins the right one wins, being
    // applied last.
    if (x - mx - 2 <= L) x = L + mx + 2;
    if (x + mx + flag_width + 2 >= R) x = R - mx - flag_width - 2;
    if (y - my - 2 <= T) y = T + my + 2;
    if (y + my + flag_height + 2 >= B) y = B - my - flag_height - 2;
    return Rect{x, y, x + flag_width, y + flag_height};
}

FlagFrame side_frame(const Country& country)
{
    const bool at_war = country.activation == Country::at_war;
    if (country.alignment == PoliticalAlignmentConstants::allied)
        return at_war ? allied_at_war_frame : leaning_allied_frame;
    if (country.alignment == PoliticalAlignmentConstants::axis) return at_war ? axis_at_war_frame : leaning_axis_frame;
    return no_frame;
}

} // namespace qvk
