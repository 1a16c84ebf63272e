// Which map layer, in which noted state, something the rules object keeps of it was made from: a layer at
// other storage, or of another size, or at another version of the campaign's notes is another one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/stored_containers.h"

namespace qvk {

// `Version` is what the campaign notes of the layer's writes: one version, or a pair when two notes apply.
template <class T, class Version = uint64_t>
class LayerSource {
public:
    bool is(const Map<T>& layer, const Version& version) const
    {
        return made_ && cells_ == layer.cells().data() && cell_count_ == layer.cells().size() && version_ == version;
    }
    void take(const Map<T>& layer, const Version& version)
    {
        cells_ = layer.cells().data();
        cell_count_ = layer.cells().size();
        version_ = version;
        made_ = true;
    }

private:
    const void* cells_ = nullptr;
    size_t cell_count_ = 0;
    Version version_{};
    bool made_ = false;
};

} // namespace qvk
