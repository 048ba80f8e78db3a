// SPDX-License-Identifier: MIT
#pragma once
// The launcher's texts, all taken from the [Starter] section of Options.ini at start-up and kept
// for the whole run. The launcher carries no text of its own.
#include <QString>

namespace Oskent::mdlVariables {

struct StarterTexts {
  QString Loading;            // the label above the progress bar
  QString Waiting;            // the bar's text until the first component is taken up
  QString Cancel;             // the Cancel button's caption
  QString DialogError;        // the title of the set-up run's message boxes
  QString ClassNotExist;      // the installer is missing; "%1": its full path
  QString ClassNotIgnore;     // the answer Ignore to that box
  QString ClassFileNotFound;  // a component's INF file is missing; "%1": its full path
  QString Setup;              // the bar's text while a component is taken up; "%1": its name
  QString Execute;            // the bar's text before the program starts; "%1": its file name
  QString ExitMessage;        // the question before quitting during the run
  QString Alert;              // that question's title
};

// Reads all eleven [Starter] keys, in the order above, each with the default "<Null>". Returns
// true when none of them is missing.
bool LoadStarterTexts();

// The texts as LoadStarterTexts last read them.
const StarterTexts& Texts();

}  // namespace Oskent::mdlVariables
