/*
 * Describes a map label: its text and font, its two colours, and how it is shaded and placed.
 */
#include "model/map_text.h"

namespace qvk {

const ClassDescription& MapText::description()
{
    // Placement uses two pairs that are easy to mix up: center_vertical and center_horizontal are
    // flags, while vertical and horizontal are pixel amounts.
    static const ClassDescription d =
        describe<MapText>("MAP_TEXT", attribute("text", &MapText::text), attribute("font", &MapText::font),
                          attribute("color", &MapText::color), attribute("background", &MapText::background),
                          attribute("shade", &MapText::shade), attribute("heavy_shade", &MapText::heavy_shade),
                          attribute("center_vertical", &MapText::center_vertical),
                          attribute("center_horizontal", &MapText::center_horizontal),
                          attribute("vertical", &MapText::vertical), attribute("horizontal", &MapText::horizontal));
    return d;
}

} // namespace qvk
