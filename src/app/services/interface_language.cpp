/*
 * Chooses an interface language from a locale and switches the running application to it by
 * swapping translators. The static functions work on language codes alone; apply() changes the
 * state, which is the current code and the two translators the instance owns. The application
 * object must exist before apply() is called, or nothing can be installed.
 */
#include "app/services/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

namespace sarnel {

Q_LOGGING_CATEGORY(lcLanguage, "sarnel.language")

const QList<InterfaceLanguage::Choice>& InterfaceLanguage::choices() {
    static const QList<Choice> list = {
        {chinese, QStringLiteral("中文")},
        {english, QStringLiteral("English")},
        {mongolian, QStringLiteral("Монгол")},
    };
    return list;
}

bool InterfaceLanguage::isKnown(const QString& code) {
    for (const Choice& choice : choices()) {
        if (choice.code == code) return true;
    }
    return false;
}

QString InterfaceLanguage::forLocale(const QLocale& locale) {
    // Goes by the person's order of preference: French before English gives English, as the
    // unsupported French is passed over.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        switch (language.language()) {
        case QLocale::Chinese: return chinese;
        case QLocale::English: return english;
        case QLocale::Mongolian:
            // Either sign is enough: "mn-CN" gives Chinese, "mn-MN" gives Mongolian.
            if (language.script() == QLocale::MongolianScript || language.territory() == QLocale::China) {
                return chinese;
            }
            return mongolian;
        default: break;
        }
    }
    return english;
}

QString InterfaceLanguage::ofSystem() { return forLocale(QLocale::system()); }

QString InterfaceLanguage::qtTranslationName(const QString& code) {
    if (code == chinese) return QStringLiteral("qtbase_zh_CN.qm");
    if (code == english) return QStringLiteral("qtbase_en.qm");
    return {};
}

InterfaceLanguage::InterfaceLanguage() = default;

// The translators take themselves out of the application as they go.
InterfaceLanguage::~InterfaceLanguage() = default;

void InterfaceLanguage::apply(const QString& code) {
    if (code == m_current || !isKnown(code)) return;
    // Set before the translators change, since each removal or installation can send
    // LanguageChange, and a handler asking current() should get the new code.
    m_current = code;
    m_program.reset();
    m_qt.reset();
    // Chinese is the program's own language: it needs no translation of its texts.
    if (code != chinese) {
        auto program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral(":/i18n/sarnel_") + code + QStringLiteral(".qm"))) {
            QCoreApplication::installTranslator(program.get());
            // The application keeps only a plain pointer, so the member must hold the translator
            // as long as it is installed. After a failed load the code stays current and the texts
            // appear in Chinese.
            m_program = std::move(program);
        } else {
            qCWarning(lcLanguage).noquote() << "no translation of the interface into" << code;
        }
    }
    const QString qtName = qtTranslationName(code);
    if (!qtName.isEmpty()) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            m_qt = std::move(qt);
        } else {
            qCInfo(lcLanguage).noquote() << "Qt's translation" << qtName << "is not installed";
        }
    }
}

}  // namespace sarnel
