// The player's escort run.
#pragma once

#include "data/records/Record.h"

namespace nuvo {

class EscortBeautyInfo final : public Record {
public:
    /// Stores the run and announces `update_escort_beauty`. For a run that goes on past its end, in milliseconds of
    /// the server clock, it announces nothing and answers false: the caller submits the run instead.
    [[nodiscard]] bool update(bool finished, double endTime);
    void clear() { isFinish = true; }

    /// No run is under way.
    bool isFinish = true;
};

} // namespace nuvo
