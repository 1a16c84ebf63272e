// How a war ends: a side wins by a victory event of the campaign, or the campaign's time runs out with none
// fired and the war ends in a stalemate.
#pragma once

#include "support/political_alignments.h"
#include <cstdint>
#include <string>

namespace qvk {

struct WarEnd {
    enum class Outcome { undecided, victory, stalemate };
    Outcome outcome = Outcome::undecided;
    Alignment winner = Alignment::neutral; // the side that won a victory; neutral otherwise
    std::string popup;                     // the victory's text (it may be empty); empty in a stalemate

    bool decided() const { return outcome != Outcome::undecided; }
};

} // namespace qvk
