// SPDX-License-Identifier: MIT
#include "dictionary/history/LookupHistory.h"

#include "dictionary/history/RecordLines.h"

namespace Tavrel::history {
namespace {

const QString kSignature = QStringLiteral("tavrel-suite history 1");

}  // namespace

void RecentLookups::add(const Lookup& lookup) {
  // Removing first keeps each look-up once: [A, B, C] plus B gives [B, A, C]. A new entry beyond
  // kKept pushes the oldest out.
  items_.removeAll(lookup);
  items_.prepend(lookup);
  while (items_.size() > kKept) items_.removeLast();
}

QByteArray RecentLookups::toBytes() const {
  QList<QStringList> records;
  for (const Lookup& l : items_) records.append({QString::number(l.page), l.text});
  return writeRecords(kSignature, records);
}

std::optional<RecentLookups> RecentLookups::fromBytes(const QByteArray& bytes) {
  const auto records = readRecords(bytes, kSignature, 2);
  if (!records) return std::nullopt;
  RecentLookups recent;
  for (const QStringList& r : *records) {
    bool ok = false;
    const int page = r[0].toInt(&ok);
    // One bad record rejects the whole file, so the check in loadModel fails for it rather than
    // half of it being kept.
    if (!ok || page < 0 || page >= kLookupPages || r[1].isEmpty()) return std::nullopt;
    recent.items_.append({page, r[1]});
  }
  // Kept oldest last, as written; a longer list (written by hand) is cut.
  while (recent.items_.size() > kKept) recent.items_.removeLast();
  return recent;
}

void SessionSteps::record(Step step) {
  // Steps after the one shown are dropped: with A, B, C and A shown, recording D leaves A, D.
  if (!steps_.empty()) steps_.erase(steps_.begin() + std::ptrdiff_t(current_) + 1, steps_.end());
  steps_.push_back(std::move(step));
  // Past kKept steps the oldest goes. current_ then points at the newly recorded last step in
  // every case.
  if (steps_.size() > kKept) steps_.pop_front();
  current_ = steps_.size() - 1;
}

const Step* SessionSteps::back() {
  if (steps_.empty() || current_ == 0) return nullptr;
  return &steps_[--current_];
}

const Step* SessionSteps::forward() {
  if (current_ + 1 >= steps_.size()) return nullptr;
  return &steps_[++current_];
}

}  // namespace Tavrel::history
