// A scripted dialog that also plays input when it has painted again (after a box or dialog it opened over
// itself has closed): a paint comes only once the queued input is handled, so what follows a repaint is
// queued from there.
#pragma once

#include <functional>

#include "dialog_fixture.h"

namespace qvk::testing {

template <class Dialog>
class Repainted : public Scripted<Dialog> {
public:
    std::function<void(Repainted&)> when_repainted;
    int paints = 0;

protected:
    void draw_own_parts_to_screen() override
    {
        Scripted<Dialog>::draw_own_parts_to_screen();
        if (++paints == 2 && when_repainted) when_repainted(*this);
    }
};

} // namespace qvk::testing
