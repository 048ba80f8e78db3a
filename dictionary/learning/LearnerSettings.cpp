// SPDX-License-Identifier: MIT
#include "dictionary/learning/LearnerSettings.h"

namespace Tavrel::learning {
namespace {

constexpr char kFileName[] = "Learning.ini";
constexpr char kToneColours[] = "ToneColours";

}  // namespace

LearnerSettings::LearnerSettings(QString folderOverride)
    : settings_(QString::fromLatin1(kFileName), std::move(folderOverride)) {}

bool LearnerSettings::toneColours() {
  return settings_.value(QString::fromLatin1(kToneColours)).value_or(QStringLiteral("1")) != u"0";
}

void LearnerSettings::setToneColours(bool on) {
  // A setting that cannot be written still holds for this run.
  settings_.setValue(QString::fromLatin1(kToneColours), on ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace Tavrel::learning
