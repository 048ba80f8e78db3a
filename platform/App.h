// SPDX-License-Identifier: MIT
#pragma once
// What a program knows of itself: its folder, executable name, title and company, and whether
// another instance of it is already running.
#include <QString>

#include <functional>

namespace platform::app {

// Set once by the program's entry point from its build settings.
void setIdentity(const QString& title, const QString& companyName);

// The folder of the running executable, without a trailing separator. Tests may point it
// elsewhere with setPath.
QString path();
void setPath(const QString& folder);

// The executable's file name without extension.
QString exeName();

QString title();
void setTitle(const QString& title);
QString companyName();

// True when another instance of this program is running. The first call decides: it claims the
// instance lock named after the current title, and the instance that holds it starts answering
// activation requests from later instances.
bool prevInstance();

// Brings to the front the top-level window whose caption equals `caption` (or, when none equals
// it, one whose caption begins with it): a window of this process, or else the main window of
// the running instance whose title is `caption`, handing that instance `message` when it is not
// empty. Returns whether a window was activated.
bool activate(const QString& caption, const QString& message = {});

// Before the window system starts: when an instance of the program titled `title` runs, asks it
// to bring its window (captioned `title`) to the front and hands it `message`. Returns whether it
// did; a program that gets true has nothing left to do.
bool handOnToRunningInstance(const QString& title, const QString& message);

// Receives the messages that later instances hand this one with `activate`, after its window
// came to the front, from the event loop. The text comes from another process: untrusted.
void setMessageReceiver(std::function<void(const QString& message)> receiver);

}  // namespace platform::app
