// SPDX-License-Identifier: MIT
#pragma once
// Stored settings of one control instance: typed values under text keys that compare without
// regard to case. A value equal to the default given with it is not stored; reading a missing
// key gives the default given with the read.
#include "platform/drawing/GdiObjects.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

using StoredValue = std::variant<std::int32_t, bool, QString, QByteArray, FontSpec, HPICTURE>;

class PropertyBag {
 public:
  // Reading. A missing key sets `out` to `fallback` and succeeds; a value of another type leaves
  // `out` as it was and fails, so the caller keeps its field.
  bool read(const QString& key, std::int32_t& out, std::int32_t fallback) const { return readAs(key, out, fallback); }
  bool read(const QString& key, bool& out, bool fallback) const { return readAs(key, out, fallback); }
  bool read(const QString& key, QString& out, const QString& fallback) const { return readAs(key, out, fallback); }
  bool read(const QString& key, QByteArray& out, const QByteArray& fallback) const {
    return readAs(key, out, fallback);
  }
  bool read(const QString& key, FontSpec& out, const FontSpec& fallback) const { return readAs(key, out, fallback); }
  bool read(const QString& key, HPICTURE& out, const HPICTURE& fallback) const { return readAs(key, out, fallback); }

  // Writing: stores `value`, or removes the key when it equals `fallback`.
  template <typename T>
  void write(const QString& key, const T& value, const T& fallback) {
    if (value == fallback)
      remove(key);
    else
      set(key, StoredValue(value));
  }
  // Writing a value whatever it is.
  void set(const QString& key, StoredValue value);
  void remove(const QString& key);

  bool contains(const QString& key) const { return find(key) != nullptr; }
  const StoredValue* find(const QString& key) const;
  // Keys in the order they were first written.
  std::vector<QString> keys() const;
  bool isEmpty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

 private:
  template <typename T>
  bool readAs(const QString& key, T& out, const T& fallback) const {
    const StoredValue* value = find(key);
    if (!value) {
      out = fallback;
      return true;
    }
    const T* typed = std::get_if<T>(value);
    if (!typed) return false;
    out = *typed;
    return true;
  }

  struct Entry {
    QString key;
    StoredValue value;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
