// SPDX-License-Identifier: MIT
#pragma once
// The learner's own choices for the learning tools, kept per user (tavrel-suite/Learning.ini in
// the user's data folder): for now, whether pinyin is coloured by tone (on unless turned off).
#include "platform/UserSettings.h"

namespace Tavrel::learning {

class LearnerSettings {
 public:
  // `folderOverride` (tests) replaces the user's folder.
  explicit LearnerSettings(QString folderOverride = {});

  bool toneColours();
  void setToneColours(bool on);

 private:
  platform::UserSettings settings_;
};

}  // namespace Tavrel::learning
