// The interface in Chinese, English and Mongolian: which language the desktop
// gets, the translators, and a switch at run time reaching every text.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <cerrno>

#include "app/models/document.h"
#include "app/providers/search_provider.h"
#include "app/services/file_service.h"
#include "app/services/interface_language.h"
#include "app/services/page_export.h"
#include "app/services/save_failure.h"
#include "app/views/dialogs/about_dialog.h"
#include "app/views/dialogs/changed_file_dialog.h"
#include "app/views/dialogs/donation_dialog.h"
#include "app/views/dialogs/export_pages_dialog.h"
#include "app/views/dialogs/font_picker_sheet.h"
#include "app/views/dialogs/modal_overlay.h"
#include "app/views/dialogs/recovery_dialog.h"
#include "app/views/dialogs/replacements_dialog.h"
#include "app/views/dialogs/unsaved_dialog.h"
#include "app/views/message_bar.h"
#include "app/views/search_panel.h"
#include "app/views/status_bar.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "app/views/vertical_editor.h"
#include "commands_test_support.h"
#include "vertical_text/editing/mongol_text_field.h"

namespace sarnel {

namespace {

// True when `text` holds a Chinese character: a text the translation missed.
bool hasChinese(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Han) return true;
    }
    return false;
}

bool hasCyrillic(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Cyrillic) return true;
    }
    return false;
}

// Every text the widgets under `root` show: labels, buttons, tooltips and
// accessible names (the status bar's items).
QStringList widgetTexts(const QWidget* root) {
    QStringList texts;
    QList<const QWidget*> widgets = {root};
    for (const QWidget* child : root->findChildren<QWidget*>()) widgets << child;
    for (const QWidget* widget : widgets) {
        if (widget->isHidden() && widget != root) continue;
        if (auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        }
        if (auto* spin = qobject_cast<const QSpinBox*>(widget)) texts << spin->suffix();
        texts << widget->toolTip() << widget->accessibleName();
    }
    texts.removeAll(QString());
    return texts;
}

// Every text of `menu` as it shows opened: its items' labels and tooltips,
// and those of its submenus.
QStringList menuTexts(QMenu* menu) {
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    QStringList texts = {menu->title()};
    for (QAction* action : menu->actions()) {
        texts << action->text() << action->toolTip();
        if (action->menu()) texts << menuTexts(action->menu());
    }
    menu->hide();
    texts.removeAll(QString());
    return texts;
}

// The texts of the dialog that `ask` opens and waits on, which is then closed unanswered.
QStringList askedTexts(QWidget* window, const std::function<void()>& ask) {
    QStringList texts;
    QTimer::singleShot(0, window, [window, &texts] {
        for (ModalOverlay* dialog : window->findChildren<ModalOverlay*>()) {
            if (!dialog->isVisible()) continue;
            texts << widgetTexts(dialog);
            dialog->done(ModalOverlay::noAnswer);
        }
    });
    ask();
    return texts;
}

// What of the widgets under `root`, laid out as shown, does not fit: a label
// or button whose text needs more room than it got, a widget reaching past
// `root`'s edges (inside a scroll area: past its sides; it scrolls down).
QStringList overflowing(QWidget* root) {
    QStringList found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->width() == 0) continue;
        const QRect place(widget->mapTo(root, QPoint(0, 0)), widget->size());
        QRect bounds = root->rect();
        for (QWidget* up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
            auto* scroll = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
            if (scroll && scroll->viewport() == up) {
                const QRect viewport(up->mapTo(root, QPoint(0, 0)), up->size());
                bounds = QRect(viewport.left(), place.top(), viewport.width(), place.height());
                break;
            }
        }
        QString text;
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                     : label->sizeHint().width() <= label->width();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
            fits = button->sizeHint().width() <= button->width();
        } else if (!widget->accessibleName().isEmpty()) {
            text = widget->accessibleName();  // an item of the status bar
            fits = widget->sizeHint().width() <= widget->width();
        }
        if (!fits || !bounds.contains(place)) {
            found << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                         .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height());
        }
    }
    return found;
}

class InterfaceLanguageSwitch : public CommandsFixture {
protected:
    const SaveFailure kFailedSave{QStringLiteral("/notes/notes.txt"), QStringLiteral("No space left on device"), ENOSPC};

    // Chooses the language as its item in the View menu does.
    void switchTo(const QString& code) {
        m_app->commands().run(CommandTable::languagePrefix + code);
        QApplication::processEvents();
    }

    // What each part of the screen shows, gathered with everything on show
    // that can be: the modified mark, a notice, the layout progress, the
    // search panel in replace mode, the menus and dialogs.
    QStringList everyText() {
        QStringList texts = {m_app->window()->windowTitle()};
        DesktopMenuBar& bar = *home().menuBar();
        for (QAction* title : bar.menuBar()->actions()) texts << title->text() << title->toolTip();
        for (QMenu* menu : {bar.fileMenu(), bar.editMenu(), bar.viewMenu(), bar.helpMenu()}) texts << menuTexts(menu);
        texts << widgetTexts(&bar);
        resizeTo(kNarrowWidth);
        texts << menuTexts(home().toolbar()->menu()) << widgetTexts(home().toolbar());
        resizeTo(kDesktopWidth);

        home().statusBar()->setLayoutProgress(0.5);
        texts << widgetTexts(home().statusBar());
        home().statusBar()->setLayoutProgress(std::nullopt);
        texts << widgetTexts(home().searchPanel());

        MongolTextField* field = home().editorView()->textField();
        field->showContextMenu(field->mapToGlobal(QPoint(10, 10)));
        if (QMenu* menu = field->contextMenu()) {
            texts << menuTexts(menu);
            menu->close();
        }
        // The failed save waited in the message bar from before the switch;
        // the questions about the file come and go, and the failure again.
        texts << widgetTexts(home().messageBar());
        emit editor().fileChangedOnDisk();
        QApplication::processEvents();
        texts << widgetTexts(home().messageBar());
        emit editor().fileRemovedFromDisk();
        QApplication::processEvents();
        texts << widgetTexts(home().messageBar());
        emit editor().saveFailed(kFailedSave);
        QApplication::processEvents();
        QWidget* window = m_app->window();
        for (ModalOverlay* dialog :
             {UnsavedDialog::create(window), ReplacementsDialog::create(window), AboutDialog::create(window),
              DonationDialog::create(window, QString()), FontPickerSheet::create(window, QStringLiteral("OyunHaraTig"), true),
              ExportPagesDialog::create(window, PageSetup())}) {
            texts << widgetTexts(dialog);
            delete dialog;
        }
        texts << askedTexts(window, [window] { ChangedFileDialog::ask(window, QStringLiteral("notes.txt")); })
              << askedTexts(window, [window] {
                     RecoveryDialog::ask(window, QStringLiteral("notes.txt"), QDateTime(QDate(2024, 5, 1), QTime(9, 30)));
                 });
        texts << FileService::exportDialogTitle() << FileService::openFilters() << PageExport::noRoomReason()
              << PageExport::printerFailedReason();
        // What sharing says in the snackbar, however it went.
        const QString copy = QStringLiteral("/tmp/notes.txt");
        texts << AppCommands::sharedByMailMessage(QStringLiteral("notes.txt")) << AppCommands::sharedInFolderMessage(copy)
              << AppCommands::shareFailedMessage(copy) << AppCommands::shareNotWrittenMessage()
              << AppCommands::shareEmptyMessage();
        return texts;
    }

    // Puts on screen what shows only now and then.
    void showEverything() {
        // A notice: the file's undecodable bytes became U+FFFD.
        ASSERT_TRUE(m_app->openPath(file("odd.txt", QByteArray("\xFF\xFE\x00\xD8", 4))));
        type(QStringLiteral("x"));
        m_app->search().showWithReplace();
        m_app->search().updateKeyword(QStringLiteral("nowhere"), editor().text().toString());
        // A failed save waits in the message bar.
        emit editor().saveFailed(kFailedSave);
        QApplication::processEvents();
    }
};

}  // namespace

TEST(InterfaceLanguageForLocale, ChineseMongolianOrElseEnglish) {
    const std::pair<const char*, QString> cases[] = {
        {"zh_CN", InterfaceLanguage::chinese},
        {"zh_TW", InterfaceLanguage::chinese},
        {"en_GB", InterfaceLanguage::english},
        {"de_DE", InterfaceLanguage::english},
        {"ru_RU", InterfaceLanguage::english},
        {"C", InterfaceLanguage::english},
        {"mn_MN", InterfaceLanguage::mongolian},
        {"mn", InterfaceLanguage::mongolian},
        // Inner Mongolia writes the traditional script and reads Chinese, not Cyrillic.
        {"mn_CN", InterfaceLanguage::chinese},
        {"mn_Mong_CN", InterfaceLanguage::chinese},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(InterfaceLanguage::forLocale(QLocale(QString::fromLatin1(locale))), language) << locale;
    }
}

// The program's texts and Qt's own dialogs speak the applied language, and
// nothing of it is left once the language object is gone.
TEST(InterfaceLanguageTranslators, SpeakTheAppliedLanguageUntilTheyGo) {
    const auto item = [] { return QCoreApplication::translate("CommandTable", "另存为"); };
    const auto qtOpen = [] { return QCoreApplication::translate("QFileDialog", "Open"); };
    {
        InterfaceLanguage language;
        language.apply(InterfaceLanguage::english);
        EXPECT_EQ(language.current(), InterfaceLanguage::english);
        EXPECT_EQ(item(), QStringLiteral("Save As…"));
        EXPECT_EQ(qtOpen(), QStringLiteral("Open"));
        language.apply(InterfaceLanguage::mongolian);
        EXPECT_EQ(item(), QStringLiteral("Өөрөөр хадгалах…"));
        // Qt has no Mongolian: its dialogs speak English.
        EXPECT_EQ(qtOpen(), QStringLiteral("Open"));
        language.apply(InterfaceLanguage::chinese);
        EXPECT_EQ(item(), QStringLiteral("另存为"));
        EXPECT_EQ(qtOpen(), QStringLiteral("打开"));
        language.apply(QStringLiteral("fr"));
        EXPECT_EQ(language.current(), InterfaceLanguage::chinese);
        language.apply(InterfaceLanguage::mongolian);
    }
    EXPECT_EQ(item(), QStringLiteral("另存为"));
    EXPECT_EQ(qtOpen(), QStringLiteral("Open"));
}

TEST_F(InterfaceLanguageSwitch, EveryTextSpeaksTheChosenLanguageAtOnce) {
    showEverything();
    const QStringList chinese = everyText();
    ASSERT_TRUE(std::any_of(chinese.begin(), chinese.end(), hasChinese));
    for (const QString& code : {InterfaceLanguage::english, InterfaceLanguage::mongolian}) {
        switchTo(code);
        EXPECT_EQ(m_app->language(), code);
        const QStringList texts = everyText();
        // As many texts as in Chinese: nothing went missing on the way.
        EXPECT_EQ(texts.size(), chinese.size()) << code.toStdString();
        for (const QString& text : texts) {
            // The languages are named in themselves, Chinese in Chinese.
            if (text == QStringLiteral("中文")) continue;
            EXPECT_FALSE(hasChinese(text)) << code.toStdString() << ": " << text.toStdString();
        }
        if (code == InterfaceLanguage::mongolian) {
            EXPECT_GT(std::count_if(texts.begin(), texts.end(), hasCyrillic), texts.size() / 2);
        }
    }
    switchTo(InterfaceLanguage::chinese);
    EXPECT_EQ(everyText(), chinese);
}

// The texts a person reads first, in each language as written for it.
TEST_F(InterfaceLanguageSwitch, MenuTitlesKeepTheirKeysAndTheBarsTheirTexts) {
    struct Case {
        QString code;
        QStringList titles;
        QStringList tooltips;
        QString window;
        QString caret;
    };
    const Case cases[] = {
        {InterfaceLanguage::english, {"&File", "&Edit", "&View", "&Help"}, {"File", "Edit", "View", "Help"},
         "Untitled Document — Sarnel", "Ln 1, Col 1"},
        {InterfaceLanguage::mongolian, {"&Файл", "&Засах", "&Харах", "&Тусламж"}, {"Файл", "Засах", "Харах", "Тусламж"},
         "Нэргүй баримт — Sarnel", "Мөр 1, багана 1"},
        {InterfaceLanguage::chinese, {"文件(&F)", "编辑(&E)", "视图(&V)", "帮助(&H)"}, {"文件", "编辑", "视图", "帮助"},
         "未命名文档 — Sarnel", "第 1 行，第 1 列"},
    };
    for (const Case& c : cases) {
        switchTo(c.code);
        QStringList titles;
        QStringList tooltips;
        for (QAction* action : home().menuBar()->menuBar()->actions()) {
            titles << action->text();
            tooltips << action->toolTip();
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(tooltips, c.tooltips);
        EXPECT_EQ(m_app->window()->windowTitle(), c.window);
        EXPECT_EQ(home().statusBar()->caretPlaceText(), c.caret);
    }
}

// The View menu names each language in itself, marks the one spoken, and the
// choice comes back at the next start.
TEST_F(InterfaceLanguageSwitch, TheViewMenuOffersTheLanguagesAndTheChoiceIsKept) {
    const auto languageItems = [this] {
        QMenu* view = home().menuBar()->viewMenu();
        item(view, QString());
        QStringList items;
        for (QAction* action : view->actions()) {
            if (!action->menu()) continue;
            items << action->menu()->title();
            for (QAction* language : action->menu()->actions()) {
                items << language->text() + (language->isChecked() ? QStringLiteral(" *") : QString());
            }
        }
        view->hide();
        return items;
    };
    EXPECT_EQ(languageItems(), (QStringList{"界面语言", "中文 *", "English", "Монгол"}));
    switchTo(InterfaceLanguage::mongolian);
    EXPECT_EQ(languageItems(), (QStringList{"Интерфейсийн хэл", "中文", "English", "Монгол *"}));
    EXPECT_EQ(QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat).value("language").toString(), "mn");

    m_app.reset();
    SarnelApp again(m_dir.filePath("settings.ini"));
    ASSERT_TRUE(settingsLoaded(again));
    QApplication::processEvents();
    EXPECT_EQ(again.language(), InterfaceLanguage::mongolian);
    EXPECT_EQ(again.homeScreen()->menuBar()->fileMenu()->title(), QStringLiteral("&Файл"));
}

// The compact toolbar's menu reaches the languages too: a narrow window has no View menu.
TEST_F(InterfaceLanguageSwitch, TheCompactMenuOffersTheLanguages) {
    resizeTo(kNarrowWidth);
    QMenu* menu = home().toolbar()->menu();
    QAction* submenu = nullptr;
    item(menu, QString());
    for (QAction* action : menu->actions()) {
        if (action->menu()) submenu = action;
    }
    ASSERT_NE(submenu, nullptr);
    QStringList ids;
    for (QAction* language : submenu->menu()->actions()) ids << commandId(language);
    menu->hide();
    EXPECT_EQ(ids, (QStringList{"language:zh", "language:en", "language:mn"}));
    m_app->commands().run("language:en");
    QApplication::processEvents();
    EXPECT_EQ(m_app->language(), InterfaceLanguage::english);
    EXPECT_EQ(home().toolbar()->findChild<QToolButton*>("menu")->toolTip(), QStringLiteral("Menu"));
}

// In every language, at a wide and at a narrow window, every text has the
// room it needs: the menu titles, the status bar (whose items wrap), the
// search panel's buttons, the message bar and every dialog.
TEST_F(InterfaceLanguageSwitch, NothingOverflowsInAnyLanguage) {
    showEverything();
    for (const QString& code : {InterfaceLanguage::chinese, InterfaceLanguage::english, InterfaceLanguage::mongolian}) {
        switchTo(code);
        for (const int width : {1280, 480}) {
            const std::string where = code.toStdString() + " at " + std::to_string(width);
            m_app->window()->resize(width, 720);
            QApplication::processEvents();
            if (width > HomeScreen::desktopLayoutMinWidth) {
                QMenuBar* titles = home().menuBar()->menuBar();
                for (QAction* title : titles->actions()) {
                    EXPECT_TRUE(titles->rect().contains(titles->actionGeometry(title))) << where << title->text().toStdString();
                }
            } else {
                QMenu* menu = home().toolbar()->menu();
                menu->popup(home().toolbar()->mapToGlobal(QPoint(0, 48)));
                QApplication::processEvents();
                EXPECT_LE(menu->width(), width) << where;
                menu->hide();
            }
            for (QWidget* part : {static_cast<QWidget*>(home().statusBar()), static_cast<QWidget*>(home().searchPanel()),
                                  static_cast<QWidget*>(home().messageBar())}) {
                EXPECT_EQ(overflowing(part).join("\n").toStdString(), "") << where;
            }
            QWidget* window = m_app->window();
            const auto dialogs = {UnsavedDialog::create(window), ReplacementsDialog::create(window),
                                  AboutDialog::create(window), DonationDialog::create(window, QString()),
                                  ExportPagesDialog::create(window, PageSetup()),
                                  FontPickerSheet::create(window, QStringLiteral("OyunHaraTig"), true)};
            for (ModalOverlay* dialog : dialogs) {
                dialog->open();
                QApplication::processEvents();
                EXPECT_EQ(overflowing(dialog->content()).join("\n").toStdString(), "") << where << " " << dialog->objectName().toStdString();
                dialog->done(ModalOverlay::noAnswer);
                delete dialog;
            }
            for (const auto& ask : std::initializer_list<std::function<void()>>{
                     [window] { ChangedFileDialog::ask(window, QStringLiteral("notes.txt")); },
                     [window] { RecoveryDialog::ask(window, QStringLiteral("notes.txt"), QDateTime(QDate(2024, 5, 1), QTime(9, 30))); },
                     [window] {
                         RecoveryDialog::askToDeleteUnreadable(
                             window, QStringLiteral("/home/u/.local/share/Sarnel/recovery/0123456789abcdef.journal"),
                             QStringLiteral("Input/output error"), QDateTime(QDate(2024, 5, 1), QTime(9, 30)));
                     }}) {
                QStringList found;
                QTimer::singleShot(0, window, [window, &found] {
                    for (ModalOverlay* dialog : window->findChildren<ModalOverlay*>()) {
                        if (!dialog->isVisible()) continue;
                        found << overflowing(dialog->content());
                        dialog->done(ModalOverlay::noAnswer);
                    }
                });
                ask();
                EXPECT_EQ(found.join("\n").toStdString(), "") << where;
            }
        }
    }
}

}  // namespace sarnel
