// SPDX-License-Identifier: MIT
#pragma once
// The system's handwriting recogniser (the zinnia library, linked in): a model file read on the
// first use, and the best matches for strokes drawn in an area. A build without the library, or a
// model file that is missing or unreadable, recognises nothing and says which one is missing.
#include "platform/controls/StrokePad.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform {

// Overrides the model file; tests point it at a missing file.
inline constexpr char kHandwritingModelVariable[] = "SUITE_HANDWRITING_MODEL";

struct Recognized {
  QString character;
  float score;  // higher is a better match
};

class StrokeRecognizer {
 public:
  enum class Status { Ready, NoLibrary, NoModel };

  // The model file: the variable above when it is set, otherwise `defaultModel`.
  explicit StrokeRecognizer(QString defaultModel);
  ~StrokeRecognizer();
  StrokeRecognizer(const StrokeRecognizer&) = delete;
  StrokeRecognizer& operator=(const StrokeRecognizer&) = delete;

  // Loads the model if it has not been tried yet.
  Status status();
  QString modelPath() const { return modelPath_; }

  // The `count` best matches, best first; none unless status() is Ready.
  std::vector<Recognized> recognize(const QList<Stroke>& strokes, QSizeF area, int count);

 private:
  class Model;
  QString modelPath_;
  std::unique_ptr<Model> model_;
  bool tried_ = false;
};

}  // namespace platform
