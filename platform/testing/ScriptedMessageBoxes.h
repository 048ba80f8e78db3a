// SPDX-License-Identifier: MIT
#pragma once
// A message-box service for tests: records every box and answers from a script, never blocking.
#include "platform/MessageBox.h"

#include <QList>

#include <functional>

namespace platform::testing {

class ScriptedMessageBoxes : public MessageBoxService {
 public:
  // Installs itself as the message-box service for its lifetime.
  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes() override;

  // Answers for the next boxes, in order. A box beyond the script gets its default button.
  void answer(std::initializer_list<MsgBoxResult> answers) { script_.append(answers); }

  // Runs `action` while a box is open (after it is recorded, before it is answered), as a user
  // could click elsewhere while a modal box waits.
  void whileOpen(std::function<void(const MessageBoxRequest&)> action) { whileOpen_ = std::move(action); }

  const QList<MessageBoxRequest>& shown() const { return shown_; }
  int show(const MessageBoxRequest& request) override;

 private:
  QList<MsgBoxResult> script_;
  QList<MessageBoxRequest> shown_;
  std::function<void(const MessageBoxRequest&)> whileOpen_;
};

}  // namespace platform::testing
