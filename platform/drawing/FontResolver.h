#pragma once
// Turns font objects into Qt fonts. The face names the forms store ("黑体", "SimHei", "Fixedsys",
// "Arial") resolve to installed fonts that can show Chinese, through Qt's substitution table and
// the fontconfig alias file shipped beside the programs.
#include "GdiObjects.h"

#include <QFont>

namespace platform {

QFont toQFont(const FontSpec& spec);

// The family Qt actually uses for a face name.
QString resolvedFamily(const QString& faceName);

}  // namespace platform
