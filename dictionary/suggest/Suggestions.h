// SPDX-License-Identifier: MIT
#pragma once
// Suggestions for the four look-up pages, from indexes of the lexicon files that are built on a
// worker thread when first asked for, kept in memory and built again when a file's size or time
// changes. Until the first index is ready there are no suggestions and the boxes work as before.
#include "dictionary/suggest/LexiconIndexes.h"
#include "platform/Background.h"
#include "platform/FileStamp.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Tavrel::suggest {

class Suggestions {
 public:
  explicit Suggestions(LexiconPaths paths = programLexicons());
  // Cancels a build under way and waits for it to stop.
  ~Suggestions();
  Suggestions(const Suggestions&) = delete;
  Suggestions& operator=(const Suggestions&) = delete;

  // Starts building the indexes unless they are being built or match the files as they are now.
  void refresh();
  // True once indexes are there (possibly of files that have changed since; a new build is then
  // under way).
  bool ready() const { return indexes_ != nullptr; }
  // How many builds have finished.
  int builds() const { return builds_; }

  // The rows for what the user has typed on a page (at most 50); none until the indexes are
  // ready. Checks the files first and starts a new build when one has changed.
  std::vector<Suggestion> find(Page page, const QString& typed);

  // Called on the user-interface thread whenever a build has finished.
  void setOnReady(std::function<void()> onReady) { onReady_ = std::move(onReady); }

  const PageIndexes* indexes() const { return indexes_.get(); }

 private:
  using Stamps = std::array<platform::FileStamp, std::tuple_size_v<decltype(LexiconPaths().all())>>;
  Stamps currentStamps() const;

  LexiconPaths paths_;
  std::unique_ptr<PageIndexes> indexes_;
  Stamps builtFrom_{};
  bool current_ = false;  // the files are as the indexes were built from them
  bool building_ = false;
  int builds_ = 0;
  std::function<void()> onReady_;
  std::shared_ptr<std::unique_ptr<PageIndexes>> built_;  // what the build under way hands over
  // Last, so that it goes first: the build stops before anything it hands its result to.
  platform::BackgroundTask build_;
};

}  // namespace Tavrel::suggest
