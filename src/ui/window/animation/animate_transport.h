// A layer of the animation line of the window chain: the computer's sea and amphibious transport, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateReorganization.
#pragma once

#include <cstdint>
#include <optional>

#include "window/animation/animate_reorganization.h"

namespace qvk {

class LandUnit;
class PlanEvent;

class AnimateTransport : public AnimateReorganization {
public:
    using AnimateReorganization::AnimateReorganization;
};

} // namespace qvk
