#include "dictionary/suggest/Suggestions.h"

#include "platform/Background.h"

namespace Tavrel::suggest {

Suggestions::Suggestions(LexiconPaths paths)
    : paths_(std::move(paths)), self_(std::make_shared<Suggestions*>(this)) {}

Suggestions::~Suggestions() { *self_ = nullptr; }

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
  auto result = std::make_shared<std::unique_ptr<PageIndexes>>();
  std::weak_ptr<Suggestions*> owner = self_;
  platform::runInBackground([paths = paths_, result] { *result = buildPageIndexes(paths); },
                            [owner, result, stamps] {
                              const auto alive = owner.lock();
                              Suggestions* self = alive ? *alive : nullptr;
                              if (!self) return;
                              self->indexes_ = std::move(*result);
                              self->builtFrom_ = stamps;
                              self->current_ = self->currentStamps() == stamps;
                              self->building_ = false;
                              ++self->builds_;
                              if (self->onReady_) self->onReady_();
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
