// The ids of the kinds of resource: ports, oil, towns, fortifications. They are stored in campaign files and saved
// games, so their values never change.
#pragma once

namespace qvk {

// A RESOURCE's id.
struct ResourceIdConstants {
    static constexpr int port = 0;
    static constexpr int oil = 1;
    static constexpr int mine = 2;
    static constexpr int village = 3;
    static constexpr int city = 4;
    static constexpr int capital = 5;
    static constexpr int fortification = 6;
    static constexpr int fortress = 7;
    static constexpr int highest_id = fortress;
};

} // namespace qvk
