// SPDX-License-Identifier: MIT
#pragma once

namespace mdlCommon {

// When another instance of this program is already running, brings its window to the front and
// ends this instance without showing anything; otherwise returns.
void EndIfAnotherInstanceRuns();

}  // namespace mdlCommon
