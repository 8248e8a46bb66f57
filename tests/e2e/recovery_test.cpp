#include <QDir>
#include <csignal>

#include "e2e/end_to_end_test.h"
#include "text_io/file_reading.h"
#include "text_io/recovery_journal.h"

namespace sarnel {

namespace {

// "Sain" in the traditional script.
const QString kSain = QStringLiteral(u"\u1830\u1820\u1836\u1822\u1828");

class Recovery : public EndToEndTest {
protected:
    // Where the program keeps its journals in this session's home folder.
    QString journalFolder() const {
        return m_session.environment().value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Sarnel/recovery");
    }

    QStringList journals() const {
        return QDir(journalFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files | QDir::Hidden);
    }

    // True once a journal on disk gives back `text`.
    bool waitForJournal(const QString& text) const {
        return waitUntil([&] {
            for (const QString& name : journals()) {
                try {
                    const std::optional<RecoveredText> read =
                        RecoveryJournal::read(readWholeFile(journalFolder() + QLatin1Char('/') + name, FileKinds::any));
                    if (read && read->text == text) return true;
                } catch (const std::exception&) {
                }
            }
            return false;
        });
    }
};

}  // namespace

// A crash loses nothing but the last moment: the text typed before a kill
// -9 is in the journal, the next start offers it, Enter recovers it as the
// modified document on its file with the caret where it was, and Control+S
// writes it there.
TEST_F(Recovery, TextTypedBeforeAKillIsRecoveredWithEnterAndSaved) {
    const QString path = writeFile(QStringLiteral("draft.txt"), "abc\n");
    const QString typed = QStringLiteral("Sain ") + kSain + QStringLiteral(" bainuu?");
    {
        SarnelProcess first(m_session, {path}, QStringLiteral("sarnel-killed.log"));
        startAndFocus(first, SarnelProcess::titleFor(QStringLiteral("draft.txt")));
        m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning
        m_session.type(typed);
        ASSERT_TRUE(first.waitForTitle(SarnelProcess::titleFor(QStringLiteral("draft.txt"), true)));
        EXPECT_TRUE(waitForJournal(QStringLiteral("abc\n") + typed)) << journals().join(' ').toStdString();
        m_session.screenshot(QStringLiteral("before-kill"));
        first.sendSignal(SIGKILL);
        ASSERT_TRUE(first.waitForEnd());
    }
    EXPECT_EQ(readFile(path), "abc\n");

    SarnelProcess second(m_session, {}, QStringLiteral("sarnel-recovering.log"));
    ASSERT_TRUE(second.waitForShade(true)) << "no recovery offered\n" << second.log().toStdString();
    m_session.screenshot(QStringLiteral("recovery-offered"));
    ASSERT_TRUE(second.focus());
    m_session.key(QStringLiteral("Return"));
    ASSERT_TRUE(second.waitForShade(false));
    EXPECT_TRUE(second.waitForTitle(SarnelProcess::titleFor(QStringLiteral("draft.txt"), true)))
        << second.title().toStdString();
    m_session.screenshot(QStringLiteral("recovered"));
    m_session.type(QStringLiteral("!"));  // at the end, where typing stopped
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, (QStringLiteral("abc\n") + typed + QStringLiteral("!")).toUtf8()))
        << readFile(path).toStdString();
    EXPECT_TRUE(second.waitForTitle(SarnelProcess::titleFor(QStringLiteral("draft.txt"))));
    EXPECT_TRUE(waitUntil([&] { return journals().isEmpty(); })) << journals().join(' ').toStdString();
    closeAndExpectCleanExit(second);
}

// SIGTERM, as at shutdown, ends the program at once without a question, and
// the unsaved text stays for the next start, where "丢弃" deletes it.
TEST_F(Recovery, SigtermKeepsTheTextForTheNextStartWhereDiscardDeletesIt) {
    const QString path = writeFile(QStringLiteral("notes.txt"), "abc");
    {
        SarnelProcess first(m_session, {path}, QStringLiteral("sarnel-terminated.log"));
        startAndFocus(first, SarnelProcess::titleFor(QStringLiteral("notes.txt")));
        m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning
        m_session.type(QStringLiteral("def"));
        ASSERT_TRUE(first.waitForTitle(SarnelProcess::titleFor(QStringLiteral("notes.txt"), true)));
        first.sendSignal(SIGTERM);
        EXPECT_EQ(first.waitForExit(), 0) << first.log().toStdString();
    }
    EXPECT_TRUE(waitForJournal(QStringLiteral("abcdef")));

    SarnelProcess second(m_session, {path}, QStringLiteral("sarnel-discarding.log"));
    ASSERT_TRUE(second.waitForShade(true)) << "no recovery offered\n" << second.log().toStdString();
    ASSERT_TRUE(second.focus());
    // From "恢复未保存的文本" back to "丢弃", and press it.
    m_session.key(QStringLiteral("shift+Tab"));
    m_session.screenshot(QStringLiteral("discard-focused"));
    m_session.key(QStringLiteral("space"));
    ASSERT_TRUE(second.waitForShade(false));
    EXPECT_TRUE(second.waitForTitle(SarnelProcess::titleFor(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(journals().isEmpty()) << journals().join(' ').toStdString();
    EXPECT_EQ(readFile(path), "abc");
    closeAndExpectCleanExit(second);
}

// A journal damaged where its text begins is told of, not deleted: Enter
// keeps it for the next start, where "删除" deletes it.
TEST_F(Recovery, AJournalThatCannotBeReadIsKeptByEnterAndDeletedOnRequest) {
    const QString path = writeFile(QStringLiteral("notes.txt"), "abc");
    {
        SarnelProcess first(m_session, {path}, QStringLiteral("sarnel-damaged.log"));
        startAndFocus(first, SarnelProcess::titleFor(QStringLiteral("notes.txt")));
        m_session.type(QStringLiteral("def"));
        EXPECT_TRUE(waitForJournal(QStringLiteral("defabc")));
        first.sendSignal(SIGKILL);
        ASSERT_TRUE(first.waitForEnd());
    }
    ASSERT_EQ(journals().size(), 1);
    const QString journal = journalFolder() + QLatin1Char('/') + journals().first();
    ASSERT_TRUE(QFile(journal).resize(20));

    for (const bool deleted : {false, true}) {
        const QString log = deleted ? QStringLiteral("sarnel-deleting.log") : QStringLiteral("sarnel-keeping.log");
        SarnelProcess next(m_session, {}, log);
        ASSERT_TRUE(next.waitForShade(true)) << "nothing told\n" << next.log().toStdString();
        ASSERT_TRUE(next.focus());
        if (deleted) m_session.key(QStringLiteral("shift+Tab"));  // from "保留" back to "删除"
        m_session.screenshot(deleted ? QStringLiteral("unreadable-delete") : QStringLiteral("unreadable-keep"));
        m_session.key(QStringLiteral("Return"));
        ASSERT_TRUE(next.waitForShade(false));
        EXPECT_EQ(QFile::exists(journal), !deleted);
        closeAndExpectCleanExit(next);
    }
    EXPECT_EQ(readFile(path), "abc");
}

}  // namespace sarnel
