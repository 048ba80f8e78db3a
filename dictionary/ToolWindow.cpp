// SPDX-License-Identifier: MIT
#include "dictionary/ToolWindow.h"

#include "controls/button/ButtonKind.h"
#include "dictionary/FormControls.h"

namespace Tavrel {

ToolWindow::ToolWindow(const char* formResource, const char16_t* caption)
    : formResource_(formResource), caption_(caption) {}

ToolWindow::~ToolWindow() = default;

void ToolWindow::Show() {
  if (!stored_) {
    prepare();
    button::registerButtonKind();  // the form's drawn buttons, should no other window have made one yet
    stored_ = std::make_unique<platform::StoredForm>(
        platform::loadFormDescription(QString::fromLatin1(formResource_)).value_or(platform::FormDescription{}));
    stored_->form().setCaption(programText(caption_));
    stored_->form().setClosesOnEscape();
    setUp(*stored_);
  }
  stored_->form().activate();
  focusFirst(*stored_);
}

}  // namespace Tavrel
