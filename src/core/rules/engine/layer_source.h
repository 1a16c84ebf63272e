// Which map layer, in which state, something the rules object keeps of it was made from: a layer at other
// storage, or of another size, or at another version (the layers count their own writes) is another one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/stored_containers.h"

namespace qvk {

// `Version` is the state of the layers it was made from: one version, or a pair when two apply.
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
