// SPDX-License-Identifier: MIT
#pragma once
// Assistive technology's view of the intrinsic controls (text box, list view, browser pane,
// label): Qt's own interface for the widget, with what the window adds on top. A control parked
// outside its window's client area is neither visible nor showing and takes no focus; a control
// a label stands for is named after the label and labelled by it; a browser pane is a document
// whose text holds no frame markers.
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace platform::accessibility {

// Qt's interface for `widget`, wrapped; nullptr when Qt has none.
QAccessibleInterface* wrapIntrinsicControl(QWidget* widget);

// True for an interface wrapIntrinsicControl made.
bool isWrappedIntrinsicControl(const QAccessibleInterface* interface);

// Tells assistive technology that row `row` (from 0) was added to the list view `list`.
void announceRowAdded(QWidget* list, int row);

// The text of a page as assistive technology gets it: the markers Qt's plain-text form puts
// around table cells and frames (U+FDD0, U+FDD1) become line breaks, so offsets stay the same.
QString withoutFrameMarkers(QString text);

}  // namespace platform::accessibility
