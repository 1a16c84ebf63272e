/*
 * Describes LoopCircuit by its stored name alone, with no attributes.
 */
#include "model/loop_circuit.h"

namespace qvk {

const ClassDescription& LoopCircuit::description()
{
    static const ClassDescription d = describe<LoopCircuit>("LOOP_CIRCUIT");
    return d;
}

}  // namespace qvk
