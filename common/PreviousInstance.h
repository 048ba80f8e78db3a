// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

namespace mdlCommon {

// When another instance of this program is already running, brings its window to the front,
// hands it `message` when not empty, and ends this instance without showing anything; otherwise
// returns.
void EndIfAnotherInstanceRuns(const QString& message = {});

}  // namespace mdlCommon
