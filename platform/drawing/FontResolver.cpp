// SPDX-License-Identifier: MIT
#include "FontResolver.h"

#include "../App.h"

#include <QFile>
#include <QFontInfo>

#include <fontconfig/fontconfig.h>

namespace platform {
namespace {

void loadAliasFile() {
  // The first file found wins: the one beside the program, then the path fixed at build time. If
  // neither exists, no aliases are loaded.
  for (const QString& candidate : {app::path() + QStringLiteral("/fonts.conf"), QStringLiteral(SUITE_FONT_ALIASES)}) {
    if (!QFile::exists(candidate)) continue;
    // FcFalse asks fontconfig not to complain about the file; the result is not checked.
    FcConfigParseAndLoad(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(candidate.toUtf8().constData()),
                         FcFalse);
    return;
  }
}

void installSubstitutions() {
  // The lambda runs once, on the first toQFont call, and C++ makes that one-time initialisation
  // thread-safe.
  static const bool done = [] {
    loadAliasFile();
    const QStringList chinese = {QStringLiteral("WenQuanYi Zen Hei")};
    QFont::insertSubstitutions(QStringLiteral("黑体"), chinese);
    QFont::insertSubstitutions(QStringLiteral("SimHei"), chinese);
    QFont::insertSubstitutions(QStringLiteral("Fixedsys"), {QStringLiteral("WenQuanYi Zen Hei Mono")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                                         QStringLiteral("WenQuanYi Zen Hei")});
    return true;
  }();
  (void)done;
}

}  // namespace

QFont toQFont(const FontSpec& spec) {
  // Substitutions must be in place before the QFont is built so that its family resolves through
  // them.
  installSubstitutions();
  QFont font(spec.name);
  // Pixel size, not point size, fixes the height at 96 dots per inch whatever the screen reports.
  font.setPixelSize(spec.pixelHeight());
  font.setWeight(QFont::Weight(spec.effectiveWeight()));
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikethrough);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

FontSpec systemInterfaceFont() { return {.name = QStringLiteral("黑体"), .size = 9}; }

// Apart from the face name, every field has its default; QFontInfo then reports the family
// actually matched.
QString resolvedFamily(const QString& faceName) { return QFontInfo(toQFont({.name = faceName})).family(); }

}  // namespace platform
