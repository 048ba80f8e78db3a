// SPDX-License-Identifier: MIT
#pragma once
// What the learner looked up: the look-ups of this session, to step back and forward through with
// their results kept, and the last ones of all sessions, which the home page lists.
#include "dictionary/history/FoundWord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace Tavrel::history {

// The four look-up pages, in the order of their tabs after the home page.
inline constexpr int kLookupPages = 4;

// One look-up: the page's index (0 character, 1 word, 2 English to Chinese, 3 Chinese to English)
// and the text its box held.
struct Lookup {
  int page = 0;
  QString text;
  bool operator==(const Lookup&) const = default;
};

// The last look-ups, the newest first, each once.
class RecentLookups {
 public:
  static constexpr int kKept = 20;

  // Puts `lookup` first, dropping an earlier same one and the oldest beyond kKept.
  void add(const Lookup& lookup);
  const QList<Lookup>& items() const { return items_; }

  QByteArray toBytes() const;
  // Nothing when `bytes` are not a history file of ours.
  static std::optional<RecentLookups> fromBytes(const QByteArray& bytes);

 private:
  QList<Lookup> items_;
};

// What a page showed after a look-up, kept so that stepping back shows it again without a
// search: a list page's row (its key, then the texts of its columns), a pane page's address and
// HTML.
struct ShownResult {
  QStringList row;
  QString location;
  QString html;
};

struct Step {
  Lookup lookup;
  FoundWord found;
  ShownResult shown;
};

// The look-ups of this session in order, with the one shown now. A look-up made after stepping
// back drops the steps ahead, as a web browser does.
class SessionSteps {
 public:
  static constexpr std::size_t kKept = 200;

  void record(Step step);
  // The step before or after the one shown, which becomes the one shown; nullptr at either end.
  const Step* back();
  const Step* forward();
  const Step* current() const { return steps_.empty() ? nullptr : &steps_[current_]; }
  std::size_t size() const { return steps_.size(); }

 private:
  std::deque<Step> steps_;
  std::size_t current_ = 0;
};

}  // namespace Tavrel::history
