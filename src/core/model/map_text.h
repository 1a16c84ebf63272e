#pragma once
#include "support/stored_containers.h"
#include <string>

namespace qvk {

// A text label drawn on the map at its cell.
class MapText : public Stored {
public:
    std::string text;
    Font font;
    ColorReference color;
    ColorReference background; // the shade's colour
    bool shade = false;
    bool heavy_shade = false;
    bool center_vertical = false;
    bool center_horizontal = false;
    int vertical = 0; // placement in pixels
    int horizontal = 0;

    QVK_STORED_CLASS(MapText)
};

} // namespace qvk
