// SPDX-License-Identifier: MIT
#include "launcher/mdlVariables.h"

#include "launcher/OptionsFile.h"

#include <utility>

namespace Oskent::mdlVariables {
namespace {

// One instance per process, built on first use, so Texts() before LoadStarterTexts yields empty
// strings.
StarterTexts& texts() {
  static StarterTexts starter;
  return starter;
}

}  // namespace

bool LoadStarterTexts() {
  StarterTexts& t = texts();
  // Pairs each key with the member it fills, so the loop reads them in this order.
  const std::pair<const char*, QString*> keys[] = {
      {"Loading", &t.Loading},
      {"Waiting", &t.Waiting},
      {"Cancel", &t.Cancel},
      {"DialogError", &t.DialogError},
      {"ClassNotExist", &t.ClassNotExist},
      {"ClassNotIgnore", &t.ClassNotIgnore},
      {"ClassFileNotFound", &t.ClassFileNotFound},
      {"Setup", &t.Setup},
      {"Execute", &t.Execute},
      {"ExitMessage", &t.ExitMessage},
      {"Alert", &t.Alert},
  };
  bool complete = true;
  // Does not stop at a missing key: every member is filled, and the missing ones hold "<Null>".
  for (const auto& [key, text] : keys) {
    *text = readOption(QStringLiteral("Starter"), QString::fromLatin1(key), kNullValue);
    if (isMissing(*text)) complete = false;
  }
  return complete;
}

const StarterTexts& Texts() { return texts(); }

}  // namespace Oskent::mdlVariables
