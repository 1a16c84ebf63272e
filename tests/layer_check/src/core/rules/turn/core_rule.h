// A turn rule of the core, included by its neighbour.
#pragma once
