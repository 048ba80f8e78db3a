// SPDX-License-Identifier: MIT
#include "SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace platform {
namespace {

std::function<QString(const QString&, const QString&)>& hook() {
  // Empty until a hook is set, and while empty the real dialog is shown.
  static std::function<QString(const QString&, const QString&)> answer;
  return answer;
}

}  // namespace

QString askSaveFileName(const QString& title, const QString& suggestedName, const QString& filter) {
  // The hook receives the title and suggested name but not the filter.
  if (hook()) return hook()(title, suggestedName);
  // The suggested name is placed in the home folder.
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QDir::home().filePath(suggestedName),
                                      filter, nullptr, QFileDialog::DontUseNativeDialog);
}

// Passing an empty function brings back the real dialog.
void setSaveFileNameHook(std::function<QString(const QString&, const QString&)> answer) { hook() = std::move(answer); }

}  // namespace platform
