#pragma once

class QString;
class QWidget;
class SarnelApp;

// Shows `app` in a 1200 by 800 window with `text` in the editor, the caret in
// the middle of it; returns the editor's text field, which has the focus.
QWidget* showEditorWithText(SarnelApp& app, const QString& text);

// Types `count` letters into `field` one by one and returns the median time
// of one, in milliseconds, from the key reaching the field to the repainted
// frame (posted layout requests and the repaint of the dirty region).
double medianKeystrokeMs(QWidget* field, int count);
