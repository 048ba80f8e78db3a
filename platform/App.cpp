// SPDX-License-Identifier: MIT
#include "App.h"

#include "InstanceGuard.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace platform::app {
namespace {

// Shared by every function here, one per process, built on first use.
struct State {
  QString title;
  QString company;
  QString folder;
  std::unique_ptr<InstanceGuard> guard;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void setIdentity(const QString& title, const QString& companyName) {
  state().title = title;
  state().company = companyName;
}

QString path() {
  // An empty folder means none set yet; the first call stores the executable's folder, and setPath
  // with an empty string brings that back.
  if (state().folder.isEmpty()) state().folder = QCoreApplication::applicationDirPath();
  return state().folder;
}

void setPath(const QString& folder) { state().folder = folder; }

// Only the last suffix goes: "a.b.exe" gives "a.b".
QString exeName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

QString title() { return state().title; }
void setTitle(const QString& title) { state().title = title; }
QString companyName() { return state().company; }

bool prevInstance() {
  // The guard is made once, named after the title at that moment; a later setTitle does not rename
  // it, so setIdentity must come first.
  if (!state().guard) state().guard = std::make_unique<InstanceGuard>(state().title);
  return state().guard->anotherIsRunning();
}

bool activate(const QString& caption, const QString& message) {
  // Short-circuits: when a window of this process is activated, no request reaches another
  // instance; the caption serves as both title and caption of the request.
  return activateLocalWindow(caption) || InstanceGuard::requestActivation(caption, caption, message);
}

bool handOnToRunningInstance(const QString& title, const QString& message) {
  // The same request as activate's fallback, without looking at this process's own windows.
  return InstanceGuard::requestActivation(title, title, message);
}

void setMessageReceiver(std::function<void(const QString& message)> receiver) {
  InstanceGuard::setMessageReceiver(std::move(receiver));
}

}  // namespace platform::app
