// Which cells hold a resource and how many of the eight neighbours of each cell hold one, by the resource
// layer's own index (y * width + x); a neighbour off the map does not count.
//
// A ship's movement meets the resources on and around every cell it looks at; with this kept, that is one byte
// read instead of nine cells of the resource layer. The rules object makes it at its first use and again
// whenever the campaign's resources or map layers version is another, or the layer is another. A resource put on
// a cell comes with a new version; one taken away since still counts, which only sends the cells around it
// through the full reads of the layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/resource.h"
#include "rules/engine/layer_source.h"
#include "rules/engine/map_neighbours.h"
#include "support/stored_containers.h"

namespace qvk {

class ResourcesAround {
public:
    // A cell's byte: how many of its neighbours held a resource in the bits of `around`, and `resource_here` when
    // the cell held one.
    static constexpr uint8_t around = 0x0F;
    static constexpr uint8_t resource_here = 0x80;
    const uint8_t* cells() const { return cells_.data(); }

    bool describes(const Map<std::shared_ptr<Resource>>& layer, uint64_t resources_version,
                   uint64_t layers_version) const
    {
        return source_.is(layer, {resources_version, layers_version});
    }

    void rebuild(const Map<std::shared_ptr<Resource>>& layer, uint64_t resources_version, uint64_t layers_version)
    {
        const int32_t width = layer.width(), height = layer.height();
        cells_.assign(layer.cells().size(), 0);
        const std::shared_ptr<Resource>* held = layer.cells().data();
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                if (!held[size_t(y) * size_t(width) + size_t(x)]) continue;
                cells_[size_t(y) * size_t(width) + size_t(x)] |= resource_here;
                walk_neighbours(x, y, width, height, NeighbourBounds::whole_map, adjacency_walk,
                                [&](int nx, int ny, int) { ++cells_[size_t(ny) * size_t(width) + size_t(nx)]; });
            }
        source_.take(layer, {resources_version, layers_version});
    }

private:
    std::vector<uint8_t> cells_;
    LayerSource<std::shared_ptr<Resource>, std::pair<uint64_t, uint64_t>> source_; // resources, map layers
};

} // namespace qvk
