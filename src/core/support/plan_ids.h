// The kinds of the computer's plans. They are stored in campaign files and saved games, so their values never change.
#pragma once

namespace qvk {

// The kinds of the computer's plans (PLAN_EVENT.id). Each build-up plan gathers units for the operation of
// the same goal that follows it.
struct PlanIdConstants {
    static constexpr int garrison = 0;
    static constexpr int fortify = 1;
    static constexpr int build_up_offensive = 2;
    static constexpr int build_up_amphibious = 3;
    static constexpr int build_up_transport = 4;
    static constexpr int build_up_amphibious_minor = 5;
    static constexpr int build_up_transport_minor = 6;
    static constexpr int build_up_fleet = 7;
    static constexpr int offensive = 8;
    static constexpr int defensive = 9;
    static constexpr int amphibious = 10;
    static constexpr int transport = 11;
    static constexpr int amphibious_minor = 12;
    static constexpr int transport_minor = 13;
    static constexpr int fleet = 14;
    static constexpr int count = 15;
};

} // namespace qvk
