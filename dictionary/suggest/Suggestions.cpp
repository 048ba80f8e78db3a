// SPDX-License-Identifier: MIT
#include "dictionary/suggest/Suggestions.h"

#include "platform/Background.h"

namespace Tavrel::suggest {

Suggestions::Suggestions(LexiconPaths paths) : paths_(std::move(paths)) {}

Suggestions::~Suggestions() = default;

Suggestions::Stamps Suggestions::currentStamps() const {
  Stamps stamps;
  const auto files = paths_.all();
  for (std::size_t i = 0; i < files.size(); ++i) stamps[i] = platform::fileStamp(files[i]);
  return stamps;
}

void Suggestions::refresh() {
  const Stamps stamps = currentStamps();
  current_ = indexes_ && stamps == builtFrom_;
  if (building_ || current_) return;
  building_ = true;
  // The stamps are taken before the files are read: a change during the build shows at the next
  // check and builds again.
  built_ = std::make_shared<std::unique_ptr<PageIndexes>>();
  build_.start([paths = paths_, result = built_](std::stop_token stop) { *result = buildPageIndexes(paths, stop); },
               [this, stamps] {
                 indexes_ = std::move(*built_);
                 built_.reset();
                 builtFrom_ = stamps;
                 current_ = currentStamps() == stamps;
                 building_ = false;
                 ++builds_;
                 if (onReady_) onReady_();
               });
}

std::vector<Suggestion> Suggestions::find(Page page, const QString& typed) {
  refresh();
  if (!indexes_) return {};
  const std::vector<IndexRow> rows = indexes_->of(page).find(typed);
  if (current_) return describeRows(page, paths_, rows);
  // A file has changed since the build: its places no longer hold, so the rows show their words
  // alone until the new build is in.
  std::vector<Suggestion> words;
  for (const IndexRow& row : rows) words.push_back({row.word, {}, {}});
  return words;
}

}  // namespace Tavrel::suggest
