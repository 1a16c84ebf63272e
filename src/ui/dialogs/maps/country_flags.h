// The national flags on the war map and the convoy map: where a country's flag stands over its first
// capital, always wholly inside the map picture with its frame, and which frame shows the country's side.
#pragma once

#include <cstdint>

#include "model/map_position.h"
#include "platform/rect.h"

namespace qvk {

class Country;

inline constexpr int32_t flag_width = 35;
inline constexpr int32_t flag_height = 22;

// The frames of the frame sheet: a side at war, a neutral leaning to a side, a failed convoy, the selection.
enum FlagFrame : int32_t {
    no_frame = 0,
    allied_at_war_frame = 1,
    axis_at_war_frame = 2,
    leaning_allied_frame = 3,
    leaning_axis_frame = 4,
    allied_failed_convoy_frame = 5,
    axis_failed_convoy_frame = 6,
    selected_flag_frame = 7,
};

// The flag's rectangle over the capital: a little left of the capital's column on the picture, pushed
// back inside the picture so that its frame (of `frame_size`) keeps 2 pixels from every edge.
Rect flag_rectangle(const Rect& picture, int32_t map_width, int32_t map_height, const MapPosition& capital,
                    Size frame_size);

// The frame of the country's side and activation; none for a neutral country.
FlagFrame side_frame(const Country& country);

} // namespace qvk
