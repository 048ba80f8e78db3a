// SPDX-License-Identifier: MIT
#include "PropertyBag.h"

#include <algorithm>

namespace platform {

// The search is linear and compares keys without regard to case, so "BackColor" and "backcolor"
// find the same entry. The pointer lasts only until entries_ changes.
const StoredValue* PropertyBag::find(const QString& key) const {
  for (const Entry& entry : entries_)
    if (entry.key.compare(key, Qt::CaseInsensitive) == 0) return &entry.value;
  return nullptr;
}

// An existing key keeps its first spelling and position, and only its value is replaced. New keys
// are appended, which gives keys() its first-written order.
void PropertyBag::set(const QString& key, StoredValue value) {
  for (Entry& entry : entries_) {
    if (entry.key.compare(key, Qt::CaseInsensitive) == 0) {
      entry.value = std::move(value);
      return;
    }
  }
  entries_.push_back({key, std::move(value)});
}

void PropertyBag::remove(const QString& key) {
  // Every matching entry is removed; a missing key changes nothing.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.key.compare(key, Qt::CaseInsensitive) == 0; });
}

std::vector<QString> PropertyBag::keys() const {
  std::vector<QString> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.push_back(entry.key);
  return out;
}

}  // namespace platform
