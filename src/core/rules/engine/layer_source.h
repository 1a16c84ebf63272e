// Which map layer, in which state, something the rules object keeps of it was made from: another layer object, or
// one at another version (the layers count their own writes; a layer set anew or resized is at a new one), is
// another one.
#pragma once

#include <cstdint>

#include "support/stored_containers.h"

namespace qvk {

// `Version` is the state of the layers it was made from: one version, or a pair when two apply.
template <class T, class Version = uint64_t>
class LayerSource {
public:
    bool is(const Map<T>& layer, const Version& version) const
    {
        return made_ && layer_ == &layer && version_ == version;
    }
    void take(const Map<T>& layer, const Version& version)
    {
        layer_ = &layer;
        version_ = version;
        made_ = true;
    }

private:
    const Map<T>* layer_ = nullptr;
    Version version_{};
    bool made_ = false;
};

} // namespace qvk
