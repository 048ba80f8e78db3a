// SPDX-License-Identifier: MIT
#pragma once
// Where the stroke-order animation stands: how many strokes are complete and how far the next
// one is drawn. Playing draws each stroke in kStrokeMs and rests kPauseMs before the next, both
// divided by the speed; stepping completes the stroke being drawn (or draws the next one whole)
// and pauses. Time is handed in by the caller, so that the animation runs on any clock.
namespace Tavrel::cards {

class StrokeAnimation {
 public:
  static constexpr int kStrokeMs = 700;
  static constexpr int kPauseMs = 250;
  static constexpr double kSpeeds[] = {0.5, 1.0, 2.0};

  explicit StrokeAnimation(int strokeCount = 0);

  int strokeCount() const { return count_; }
  int complete() const { return complete_; }
  // How much of stroke complete() is drawn, 0 to 1.
  double partial() const { return partial_; }
  bool isPlaying() const { return playing_; }
  bool isFinished() const { return complete_ == count_; }
  double speed() const { return kSpeeds[speedIndex_]; }
  int speedIndex() const { return speedIndex_; }  // into kSpeeds

  // Plays from where it stands; from the start once every stroke is drawn.
  void play();
  void pause();
  // Completes the stroke being drawn, or draws the next one whole; pauses.
  void step();
  // Back to no stroke drawn; pauses.
  void restart();
  // Shows every stroke; pauses.
  void showAll();
  // The next speed of kSpeeds, round.
  void nextSpeed();
  // Moves the animation on by `ms` of play; nothing while paused. Stops after the last stroke.
  void advance(int ms);

 private:
  int count_;
  int complete_ = 0;
  double partial_ = 0;
  double resting_ = 0;  // ms still to rest before the next stroke
  bool playing_ = false;
  int speedIndex_ = 1;
};

}  // namespace Tavrel::cards
