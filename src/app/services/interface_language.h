#pragma once

#include <QList>
#include <QString>
#include <memory>

class QLocale;
class QTranslator;

namespace sarnel {

// The languages the interface speaks: Chinese (the texts the program is
// written in), English, and Mongolian in Cyrillic script. An instance makes
// the application speak one of them: it installs the program's translation
// and Qt's own (for the file, print and colour dialogs) and takes them away
// again when it switches or goes, and Qt tells every widget
// (QEvent::LanguageChange).
class InterfaceLanguage {
public:
    static inline const QString chinese = QStringLiteral("zh");
    static inline const QString english = QStringLiteral("en");
    static inline const QString mongolian = QStringLiteral("mn");

    // A language as the menus offer it: its code and its name in itself.
    struct Choice {
        QString code;
        QString name;
    };
    // The three, in the order the menus list them.
    static const QList<Choice>& choices();
    static bool isKnown(const QString& code);
    // The language for a person with `locale`: the first of its interface
    // languages that is Chinese, Mongolian or English; English when none is.
    // Mongolian written in the traditional script (the locale of Inner
    // Mongolia) gets Chinese, the language read beside it there.
    static QString forLocale(const QLocale& locale);
    // The language of the person's desktop (forLocale of the system locale).
    static QString ofSystem();

    InterfaceLanguage();
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Makes the application speak `code`, one of choices(); nothing when it
    // already does.
    void apply(const QString& code);
    // The language applied last; empty before the first.
    const QString& current() const { return m_current; }
    // The name of the file of Qt's own translation that `code` is shown
    // with, in Qt's translations folder; empty when Qt has none for it
    // (Mongolian: Qt's dialogs then speak English).
    static QString qtTranslationName(const QString& code);

private:
    QString m_current;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

}  // namespace sarnel
