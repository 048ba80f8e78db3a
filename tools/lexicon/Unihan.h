// SPDX-License-Identifier: MIT
#pragma once
// Fields of the Unihan database ("U+7231<tab>kTotalStrokes<tab>10" lines).
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace lxdtool {

// The field that names a character's simplified forms ("U+957F U+9577").
inline const QString kSimplifiedVariantField = QStringLiteral("kSimplifiedVariant");

// Per code point, the value of each wanted field.
using UnihanTable = QHash<char32_t, QHash<QString, QString>>;

// Adds the wanted fields found in `text` to `table`.
void readUnihan(QStringView text, const QSet<QString>& wantedFields, UnihanTable& table);

// The code point that a Unihan name stands for ("U+7231" gives 0x7231); nothing when `name` is
// not such a name.
std::optional<char32_t> codePointOfName(QStringView name);

// The value of the field `name` for `character` (one code point); empty when the table has none.
QString unihanField(const UnihanTable& table, QStringView character, const QString& name);

// The first simplified form of `character`, when the table gives one other than the character.
QString simplifiedFormOf(const UnihanTable& table, const QString& character);

}  // namespace lxdtool
