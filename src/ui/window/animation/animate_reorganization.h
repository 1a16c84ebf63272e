// A layer of the animation line of the window chain: the computer's reorganisation of land, air and naval units, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimatePurchases.
#pragma once

#include "model/map_position.h"
#include "window/animation/animate_purchases.h"

namespace qvk {

class Unit;

class AnimateReorganization : public AnimatePurchases {
public:
    using AnimatePurchases::AnimatePurchases;
};

} // namespace qvk
