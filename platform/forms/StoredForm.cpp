// SPDX-License-Identifier: MIT
#include "StoredForm.h"

#include "platform/accessibility/AccessibleControls.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/CharacterGrid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StrokeOrderView.h"
#include "platform/controls/StrokePad.h"
#include "platform/controls/TextBox.h"
#include "platform/drawing/SystemColors.h"

#include <QHash>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

// A function-local static is created on first use, so registration from other static initialisers
// does not depend on initialisation order. Registering a kind again replaces its factory.
QHash<QString, UserControlFactory>& userControlKinds() {
  static QHash<QString, UserControlFactory> kinds;
  return kinds;
}

// The font is changed only when "Font" is stored and reads as a font.
void applyFont(Control& control, const PropertyBag& settings) {
  FontSpec font;
  if (settings.contains(QStringLiteral("Font")) && settings.read(QStringLiteral("Font"), font, font))
    control.setFont(font.name, font.size);
}

// Only Label and TextBox read settings here. An unknown kind gives nullptr, which create's caller
// records as a problem.
std::unique_ptr<Control> createIntrinsic(const ControlDescription& d, QWidget* parent) {
  const PropertyBag& s = d.settings;
  if (d.kind == QLatin1String("Label")) {
    auto label = std::make_unique<Label>(parent);
    QString caption;
    if (s.read(QStringLiteral("Caption"), caption, QString())) label->setCaption(caption);
    std::int32_t alignment = 0;
    if (s.read(QStringLiteral("Alignment"), alignment, 0)) label->setAlignment(alignment);
    return label;
  }
  if (d.kind == QLatin1String("TextBox")) {
    auto box = std::make_unique<TextBox>(parent);
    std::int32_t maxLength = 0;
    if (s.read(QStringLiteral("MaxLength"), maxLength, 0)) box->setMaxLength(maxLength);
    QString text;
    if (s.read(QStringLiteral("Text"), text, QString())) box->setText(text);
    return box;
  }
  if (d.kind == QLatin1String("ListView")) return std::make_unique<ListView>(parent);
  if (d.kind == QLatin1String("BrowserPane")) return std::make_unique<BrowserPane>(parent);
  if (d.kind == QLatin1String("CharacterGrid")) return std::make_unique<CharacterGrid>(parent);
  if (d.kind == QLatin1String("StrokePad")) return std::make_unique<StrokePad>(parent);
  if (d.kind == QLatin1String("StrokeOrderView")) return std::make_unique<StrokeOrderView>(parent);
  return nullptr;
}

}  // namespace

void registerUserControlKind(const QString& kind, UserControlFactory factory) {
  userControlKinds().insert(kind, std::move(factory));
}

StoredForm::StoredForm(FormDescription description, Build build) : description_(std::move(description)) {
  form_.setCaption(description_.caption);
  form_.setFixedSizeTwips(description_.width, description_.height);
  form_.setFont(description_.font.name, description_.font.size);
  COLORREF back = 0;
  // The window colour changes only when the value translates; for example, the default button-face
  // reference gives 192,192,192. An untranslatable value leaves the widget's palette as it was.
  if (OleTranslateColor(description_.backColor, &back)) {
    QPalette palette = form_.widget()->palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
    form_.widget()->setPalette(palette);
  }
  // Controls skipped here stay unconsidered, so buildOffScreenControls can build them later.
  if (build == Build::OnScreenFirst)
    buildControls([this](const ControlDescription& d) { return isOffScreen(d); });
  else
    buildControls({});
}

void StoredForm::buildOffScreenControls() {
  // Builds everything not yet considered; once every flag is set, a further call builds nothing.
  buildControls({});
  // Built inside a shown window: a screen reader may have seen them half made.
  accessibility::renewInterfaces(form_.widget());
}

// A control wholly outside its container's area, or inside such a control, cannot be seen.
bool StoredForm::isOffScreen(const ControlDescription& d) const {
  int width = description_.width;
  int height = description_.height;
  if (!d.container.isEmpty()) {
    const auto container = std::find_if(description_.controls.begin(), description_.controls.end(),
                                        [&](const ControlDescription& c) { return c.name == d.container; });
    // A container that is missing, or not built (itself off screen), makes the child off screen
    // too. This depends on containers coming before their children in the file.
    if (container == description_.controls.end() || !control(d.container)) return true;
    width = container->width;
    height = container->height;
  }
  // Compared in twips against the container's own size. Touching an edge counts as outside: for
  // example, left -5000 with width 4800 ends at -200.
  return d.left + d.width <= 0 || d.top + d.height <= 0 || d.left >= width || d.top >= height;
}

void StoredForm::buildControls(const std::function<bool(const ControlDescription&)>& skip) {
  // Flags already set survive the resize, which only adds false entries.
  considered_.resize(description_.controls.size(), false);
  for (std::size_t i = 0; i < description_.controls.size(); ++i) {
    const ControlDescription& d = description_.controls[i];
    if (considered_[i] || (skip && skip(d))) continue;
    // A control is marked before it is built, so a missing container or unknown kind is reported
    // once and not retried.
    considered_[i] = true;
    QWidget* parent = form_.widget();
    if (!d.container.isEmpty()) {
      // The container is looked up with index -1, so only a container outside any indexed group
      // matches.
      Control* container = control(d.container);
      if (!container || !container->widget()) {
        problems_.append(QStringLiteral("%1: no container %2").arg(d.name, d.container));
        continue;
      }
      parent = container->widget();
    }
    // Parented to the container's widget, so moveTwips places the control relative to the
    // container.
    std::unique_ptr<Control> made = create(d, parent);
    if (!made) {
      problems_.append(QStringLiteral("%1: unknown kind %2").arg(d.name, d.kind));
      continue;
    }
    made->moveTwips(d.left, d.top, d.width, d.height);
    made->setVisible(true);
    // Keeps a pointer into description_.controls; nothing in this code changes that vector after
    // construction.
    controls_.push_back({&d, std::move(made)});
  }
}

StoredForm::~StoredForm() {
  // Controls go first, last made first, while their window is still there.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    // User controls get teardown() before they are destroyed.
    if (auto* user = dynamic_cast<UserControl*>(it->control.get())) user->teardown();
    it->control.reset();
  }
}

std::unique_ptr<Control> StoredForm::create(const ControlDescription& d, QWidget* parent) {
  // A registered kind takes precedence over an intrinsic one of the same name.
  const auto kind = userControlKinds().constFind(d.kind);
  if (kind == userControlKinds().constEnd()) {
    std::unique_ptr<Control> intrinsic = createIntrinsic(d, parent);
    if (intrinsic) applyFont(*intrinsic, d.settings);
    return intrinsic;
  }
  std::unique_ptr<UserControl> user = (*kind)(parent);
  if (!user) return nullptr;
  AmbientProperties ambient;
  ambient.UserMode = true;
  ambient.Font = description_.font;
  ambient.BackColor = description_.backColor;
  // Group members are named with their index, such as "cmdDigit(3)".
  ambient.DisplayName = d.index >= 0 ? QStringLiteral("%1(%2)").arg(d.name).arg(d.index) : d.name;
  user->setAmbient(ambient);
  user->setDefaultButton(d.isDefault);
  user->setCancelButton(d.isCancel);
  user->loadSettings(d.settings);
  // Installed after loadSettings, so only changes made after loading can set changed_.
  user->setPropertyChangedHandler([this](const QString&) { changed_ = true; });
  return user;
}

Control* StoredForm::control(const QString& name, int index) const {
  // A linear search that returns the first control matching both name and index.
  for (const Placed& placed : controls_)
    if (placed.description->name == name && placed.description->index == index) return placed.control.get();
  return nullptr;
}

FormDescription StoredForm::save() const {
  FormDescription out = description_;
  // Only built user controls get their settings rewritten; intrinsic and unbuilt controls keep the
  // settings as read.
  for (ControlDescription& d : out.controls) {
    auto* user = dynamic_cast<UserControl*>(control(d.name, d.index));
    if (!user) continue;
    // Cleared first, so settings the control no longer writes are dropped.
    d.settings.clear();
    user->saveSettings(d.settings);
  }
  return out;
}

}  // namespace platform
