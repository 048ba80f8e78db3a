// SPDX-License-Identifier: MIT
#pragma once
// Turns font objects into Qt fonts. The face names the forms store ("黑体", "SimHei", "Fixedsys",
// "Arial") resolve to installed fonts that can show Chinese, through Qt's substitution table and
// the fontconfig alias file shipped beside the programs.
#include "GdiObjects.h"

#include <QFont>

namespace platform {

QFont toQFont(const FontSpec& spec);

// The interface font of this Chinese system: message boxes and controls without a font of their
// own speak in it, rather than in the desktop's Latin default with Chinese taken from fallbacks.
FontSpec systemInterfaceFont();

// The family Qt actually uses for a face name.
QString resolvedFamily(const QString& faceName);

}  // namespace platform
