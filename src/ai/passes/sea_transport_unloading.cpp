// Sea transports at the end of their route sail into a friendly port near their plan's goal and put their
// troops ashore beside it, making room on the quay and beside it when their own units are in the way.
#include "window/animation/animate_transport.h"

namespace qvk {

// Stand-in until the step reports contacts and strikes after a move: no sea transport unloads.
void AnimateTransport::animate_sea_transport_move_and_unload() {}

} // namespace qvk
