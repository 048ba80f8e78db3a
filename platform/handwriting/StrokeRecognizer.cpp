// SPDX-License-Identifier: MIT
#include "StrokeRecognizer.h"

#include <QFile>

#ifdef SUITE_HAVE_ZINNIA
#include <zinnia.h>
#endif

#include <algorithm>
#include <cmath>

namespace platform {

#ifdef SUITE_HAVE_ZINNIA
namespace {

// Points are handed over in a square of this many units, so that the pad's size does not matter.
constexpr int kModelSide = 1000;

}  // namespace

// Wraps one zinnia recognizer, created along with the object. When that creation returns null,
// open() fails, so status() reports NoModel rather than crashing.
class StrokeRecognizer::Model {
 public:
  bool open(const QString& path) {
    // QFile::encodeName turns the path into the file system's byte encoding, which the C-string
    // API of the library needs.
    const QByteArray file = QFile::encodeName(path);
    return recognizer_ && recognizer_->open(file.constData());
  }

  std::vector<Recognized> recognize(const QList<Stroke>& strokes, QSizeF area, int count) {
    std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
    character->set_width(kModelSide);
    character->set_height(kModelSide);
    // Both axes are divided by the same side, so a drawing keeps its proportions, and the floor of
    // 1 avoids dividing by zero for an empty area. Example: area 200×100, point (100, 50), side
    // 200, (0.5, 0.25), model point (500, 250). Points outside the area are clamped to its edge.
    const qreal side = std::max({area.width(), area.height(), 1.0});
    // The index of each stroke in the list is the stroke id given to the library.
    for (qsizetype id = 0; id < strokes.size(); ++id)
      for (const QPointF& point : strokes[id])
        character->add(std::size_t(id), int(std::lround(std::clamp(point.x() / side, 0.0, 1.0) * kModelSide)),
                       int(std::lround(std::clamp(point.y() / side, 0.0, 1.0) * kModelSide)));
    std::vector<Recognized> found;
    std::unique_ptr<zinnia::Result> result(recognizer_->classify(*character, std::size_t(count)));
    // classify can return null, and that yields no matches.
    if (!result) return found;
    for (std::size_t i = 0; i < result->size(); ++i)
      found.push_back({QString::fromUtf8(result->value(i)), result->score(i)});
    return found;
  }

 private:
  std::unique_ptr<zinnia::Recognizer> recognizer_{zinnia::Recognizer::create()};
};

StrokeRecognizer::Status StrokeRecognizer::status() {
  // The load is tried only once: a missing model stays NoModel for this object's life, even if the
  // file appears later.
  if (!tried_) {
    tried_ = true;
    auto model = std::make_unique<Model>();
    if (model->open(modelPath_)) model_ = std::move(model);
  }
  return model_ ? Status::Ready : Status::NoModel;
}

std::vector<Recognized> StrokeRecognizer::recognize(const QList<Stroke>& strokes, QSizeF area, int count) {
  // Empty input returns nothing before status() is called, so it never triggers the model load.
  if (strokes.isEmpty() || status() != Status::Ready) return {};
  return model_->recognize(strokes, area, count);
}

#else

// Built without the library: there is nothing to recognise with.
class StrokeRecognizer::Model {};

StrokeRecognizer::Status StrokeRecognizer::status() { return Status::NoLibrary; }

std::vector<Recognized> StrokeRecognizer::recognize(const QList<Stroke>&, QSizeF, int) { return {}; }

#endif

StrokeRecognizer::StrokeRecognizer(QString defaultModel) : modelPath_(std::move(defaultModel)) {
  // The variable is read once, at construction; a set but empty value keeps `defaultModel`.
  const QString chosen = qEnvironmentVariable(kHandwritingModelVariable);
  if (!chosen.isEmpty()) modelPath_ = chosen;
}

StrokeRecognizer::~StrokeRecognizer() = default;

}  // namespace platform
