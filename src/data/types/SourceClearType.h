// When the texture cache frees an image that nobody uses.
#pragma once

namespace nuvo {

/// Every delay is three minutes, whatever the name says.
enum class SourceClearType {
    neverClear = 0,
    clearImmediately = 1,
    clearFiveM = 2,
    changeSceneAndFiveM = 3, ///< The delay starts at the next map change.
    clearOneM = 4,
};

} // namespace nuvo
