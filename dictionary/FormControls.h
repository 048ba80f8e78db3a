// SPDX-License-Identifier: MIT
#pragma once
// What the dictionary's tool windows share: their controls by name, and their own texts.
#include "platform/forms/StoredForm.h"

#include <QString>

namespace Tavrel {

// The control `name` of the stored form, as the type asked for; nullptr when there is none.
template <typename T>
T* findControl(const platform::StoredForm& form, const char* name) {
  return form.find<T>(QString::fromLatin1(name));
}

// Where the form file places the control `name` (in twips); nullptr when it has none.
inline const platform::ControlDescription* storedPlace(const platform::StoredForm& form, const char* name) {
  for (const platform::ControlDescription& control : form.description().controls)
    if (control.name == QLatin1String(name)) return &control;
  return nullptr;
}

// A text of the program, written in the source as a UTF-16 literal.
inline QString programText(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace Tavrel
