#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace sarnel {

class MongolEditableText;
class SarnelApp;

// The whole editor on Qt's offscreen platform with a document open and the
// caret in its field, for benchmarks that type as a person does. Needs a
// QApplication.
class EditorSession {
public:
    // Opens `text` with the caret at `caret` and every pending layout and paint done.
    EditorSession(const QString& text, int caret);
    ~EditorSession();

    // Types one Mongolian letter and lets the editor lay out and repaint;
    // the milliseconds it took.
    double typeLetter();
    // Types `letters` letters one by one; the median milliseconds of one.
    double medianTypingMs(int letters);

    // The field that has the focus and takes the letters.
    MongolEditableText& field() { return *m_field; }

    SarnelApp& app() { return *m_app; }

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<SarnelApp> m_app;
    MongolEditableText* m_field = nullptr;
};

// Megabytes of the process's resident memory, now and at its peak.
double residentMegabytes();
double peakResidentMegabytes();

}  // namespace sarnel
