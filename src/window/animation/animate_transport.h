// A layer of the animation line of the window chain: the computer's sea and amphibious transport, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateReorganization.
#pragma once

#include "window/animation/animate_reorganization.h"
#include "window/state/transport_plan_state.h"

namespace qvk {

class AnimateTransport : public AnimateReorganization, public TransportPlanState {
public:
    using AnimateReorganization::AnimateReorganization;

    // The computer embarks land units on amphibious and sea transports, moves the transports toward their
    // goals and lands or unloads what they carry.
    void animate_amphibious_transport() {}  // stand-in until built: finds nothing to do
    void animate_sea_transport() {}  // stand-in until built: finds nothing to do
    void animate_amphibious_transport_move_and_unload() {}  // stand-in until built: finds nothing to do
    void animate_amphibious_transport_move() {}  // stand-in until built: finds nothing to do
    void animate_sea_transport_move_and_unload() {}  // stand-in until built: finds nothing to do
    void animate_sea_transport_move() {}  // stand-in until built: finds nothing to do
};

} // namespace qvk
