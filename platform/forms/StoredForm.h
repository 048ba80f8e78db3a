// SPDX-License-Identifier: MIT
#pragma once
// A window built from its form description: the window itself, then every control in the order
// of the file, placed in twips on the window (or on the control named as its container). User
// controls get the container's ambient values and load their stored settings; the intrinsic
// kinds ("Label", "TextBox", "ListView", "BrowserPane", "CharacterGrid", "StrokePad",
// "StrokeOrderView") take "Caption", "Alignment" (labels: 0
// left, 1 right, 2 centred), "Text", "MaxLength" and "Font" from theirs.
#include "platform/Form.h"
#include "platform/forms/FormDescription.h"
#include "platform/usercontrol/UserControl.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// User-control kinds are registered by the layers that define them, under their class names.
using UserControlFactory = std::function<std::unique_ptr<UserControl>(QWidget* parent)>;
void registerUserControlKind(const QString& kind, UserControlFactory factory);

class StoredForm {
 public:
  // What the constructor builds: every control, or first only those a user sees when the window
  // opens, so that it can be painted sooner; buildOffScreenControls() then adds the rest.
  enum class Build { Everything, OnScreenFirst };

  // Controls of an unknown kind are left out and named in problems().
  explicit StoredForm(FormDescription description, Build build = Build::Everything);
  ~StoredForm();
  StoredForm(const StoredForm&) = delete;
  StoredForm& operator=(const StoredForm&) = delete;

  Form& form() { return form_; }
  const FormDescription& description() const { return description_; }
  const QStringList& problems() const { return problems_; }

  // The control by name (and index, for a member of an indexed group); nullptr when none.
  Control* control(const QString& name, int index = -1) const;
  template <typename T>
  T* find(const QString& name, int index = -1) const {
    return dynamic_cast<T*>(control(name, index));
  }

  // Builds the controls left out at construction: those placed wholly outside their container
  // (the pages a tab strip keeps aside) and those inside them. Their order among each other, and so
  // the keyboard's order, is the file's.
  void buildOffScreenControls();

  // True once a user control has reported a changed setting.
  bool settingsChanged() const { return changed_; }
  // The description with every user control's settings written anew.
  FormDescription save() const;

 private:
  struct Placed {
    const ControlDescription* description;
    std::unique_ptr<Control> control;
  };
  std::unique_ptr<Control> create(const ControlDescription& description, QWidget* parent);
  // Builds the controls of the description not built yet, leaving out those `skip` (when given) names.
  void buildControls(const std::function<bool(const ControlDescription&)>& skip);
  bool isOffScreen(const ControlDescription& description) const;

  Form form_;
  FormDescription description_;
  std::vector<Placed> controls_;
  // Per control of the description: built, or given up on with a problem.
  std::vector<bool> considered_;
  QStringList problems_;
  bool changed_ = false;
};

}  // namespace platform
