// SPDX-License-Identifier: MIT
#include "launcher/RunSetup.h"

#include "common/mdlCommon.h"
#include "launcher/OptionsFile.h"
#include "launcher/ProgressIndicator.h"
#include "launcher/mdlSetup.h"
#include "launcher/mdlVariables.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Oskent {
namespace {

using mdlCommon::CombinePath;
using mdlCommon::FileExists;
using mdlCommon::FillPlaceholders;

const QString kSetupSection = QStringLiteral("Setup");

QString withPlaceholder(const QString& text, const QString& value) {
  return FillPlaceholders(text, {QStringLiteral("%1"), value});
}

// A decimal number with the point as its separator, whatever the user's locale says. Too large a
// number is infinite and too small a one is zero, as the C library reads them.
double decimalValue(const QByteArray& digits) {
  const bool negative = digits.startsWith('-');
  const char* first = digits.constData() + (digits.startsWith('+') ? 1 : 0);  // from_chars takes no "+"
  double value = 0;
  const auto result = std::from_chars(first, digits.constData() + digits.size(), value);
  if (result.ec != std::errc::result_out_of_range) return value;
  const qsizetype exponent = std::max(digits.indexOf('e'), digits.indexOf('E'));
  const bool tiny = exponent >= 0 && digits.mid(exponent + 1).startsWith('-');
  if (tiny) return 0;
  return negative ? -HUGE_VAL : HUGE_VAL;
}

// [Setup] Count as a number. A text that is not a decimal number (optional sign, fraction and
// exponent) counts as 0.
double componentCount() {
  static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
  const QString text = readOption(kSetupSection, QStringLiteral("Count"), QStringLiteral("0"));
  if (!number.match(text).hasMatch()) return 0;
  return decimalValue(text.toLatin1());
}

// The nearest whole number, halves going to the even neighbour; nothing when it does not fit in
// 32 bits, as a step with such a value cannot be carried out.
std::optional<int> roundHalfEven(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // the default rounding mode: to nearest, ties to even
  if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(rounded);
}

// Looks for the INF installer until it is there; the user may retry, ignore (which only explains
// and looks again) or abort. Returns false on Abort.
bool installerPresent(const mdlVariables::StarterTexts& texts) {
  for (;;) {
    const QString installer = mdlSetup::installerPath();
    if (FileExists(installer)) return true;
    const int answer = platform::MsgBox(withPlaceholder(texts.ClassNotExist, installer),
                                        platform::vbAbortRetryIgnore + platform::vbExclamation, texts.DialogError);
    if (answer == platform::vbIgnore) {
      platform::MsgBox(texts.ClassNotIgnore, platform::vbCritical, texts.DialogError);
    } else if (answer != platform::vbRetry) {
      return false;
    }
  }
}

// Component n: passed over when one of its keys is missing; otherwise shown on the bar and
// installed when its marker file is not in the system folder.
void takeUpComponent(int n, ProgressIndicator& bar, const mdlVariables::StarterTexts& texts) {
  const QString number = QString::number(n);
  const QString name = readOption(kSetupSection, QStringLiteral("Name") + number, kNullValue);
  const QString path = readOption(kSetupSection, QStringLiteral("Path") + number, kNullValue);
  const QString conditions = readOption(kSetupSection, QStringLiteral("Conditions") + number, kNullValue);
  if (isMissing(name) || isMissing(path) || isMissing(conditions)) return;

  bar.setText(withPlaceholder(texts.Setup, name));
  const QString infPath = CombinePath(platform::app::path(), path);
  if (!FileExists(infPath)) {
    platform::MsgBox(withPlaceholder(texts.ClassFileNotFound, infPath), platform::vbCritical, texts.DialogError);
    return;
  }
  if (!FileExists(CombinePath(mdlSetup::GetSystemFolder(), conditions))) mdlSetup::InstallComponent(infPath);
}

}  // namespace

void RunSetup(ProgressIndicator& pgbProcess) {
  const mdlVariables::StarterTexts& texts = mdlVariables::Texts();
  const double count = componentCount();
  if (const auto max = roundHalfEven(count + 1)) pgbProcess.setMax(*max);

  if (!installerPresent(texts)) {
    platform::DoEvents();
    return;
  }

  const int last = roundHalfEven(count).value_or(0);
  for (qint64 n = 1; n <= last; ++n) {
    pgbProcess.setValue(int(n));
    takeUpComponent(int(n), pgbProcess, texts);
    platform::DoEvents();
  }
  pgbProcess.setValue(pgbProcess.Max());

  const QString application = readOption(QStringLiteral("Settings"), QStringLiteral("Application"), QString());
  pgbProcess.setText(withPlaceholder(texts.Execute, mdlSetup::GetFileNamePart(application)));
  platform::DoEvents();
  const QString program = CombinePath(platform::app::path(), application);
  if (FileExists(program)) platform::startProgram(program, platform::programArguments());
  platform::DoEvents();
}

}  // namespace Oskent
