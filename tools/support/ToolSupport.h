// SPDX-License-Identifier: MIT
#pragma once
// Shared by the gallery and demo tools: writing a rendered sheet to a PNG file, and opening the
// stored form of a demo window.
#include "imaging/cls32bppDIB.h"
#include "imaging/clsPNGParser.h"
#include "platform/forms/StoredForm.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace suite::tools {

// Makes every pixel of the sheet opaque and writes it as PNG; reports a failure on stderr.
inline bool saveSheet(cls32bppDIB& sheet, const char* path) {
  std::uint8_t* bits = sheet.BitsPointer();
  for (int i = 0; i < sheet.Width() * sheet.Height(); ++i) bits[i * 4 + 3] = 255;
  QByteArray unused;
  if (clsPNGParser().SaveTo(QString::fromLocal8Bit(path), unused, sheet)) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
}

// The form named on the command line, or `defaultFile` beside the tool; ends the tool with a
// message when the form cannot be read. Problems found while creating controls go to stderr.
inline std::unique_ptr<platform::StoredForm> openDemoForm(const QString& defaultFile) {
  const QStringList args = QCoreApplication::arguments();
  const QString path = args.size() > 1 ? args[1] : QDir(QCoreApplication::applicationDirPath()).filePath(defaultFile);
  QString error;
  auto description = platform::loadFormDescription(path, &error);
  if (!description) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    std::exit(1);
  }
  auto form = std::make_unique<platform::StoredForm>(std::move(*description));
  for (const QString& problem : form->problems()) std::fprintf(stderr, "%s\n", qPrintable(problem));
  return form;
}

}  // namespace suite::tools
