#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include "e2e/desktop_session.h"
#include "e2e/sarnel_process.h"

namespace sarnel {

// A test with a desktop session of its own, and the files it works on in the
// session's throwaway home folder (see DesktopSession).
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_session.isReady()) << "no home folder, X server or session bus; see "
                                         << m_session.artifacts().toStdString();
    }

    // Writes `bytes` to the document `name` in the home folder; returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_session.document(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
        return path;
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // True once the file at `path` holds exactly `bytes`.
    static bool waitForFile(const QString& path, const QByteArray& bytes) {
        return waitUntil([&] { return readFile(path) == bytes; });
    }

    // Starts the program with `arguments` and waits until its window shows
    // `title` and has the keyboard focus.
    void startAndFocus(SarnelProcess& sarnel, const QString& title) {
        ASSERT_TRUE(sarnel.waitForTitle(title)) << "title: " << sarnel.title().toStdString() << "\n"
                                                << sarnel.log().toStdString();
        ASSERT_TRUE(sarnel.focus());
    }

    // Where the titles of the menu bar stand in the main window.
    static constexpr QPoint kFileMenu{36, 22};
    static constexpr QPoint kEditMenu{120, 22};

    // Opens the menu whose title stands at `title`, keeps a screenshot of it,
    // presses `keys` in it and waits until it closed.
    void chooseFromMenu(SarnelProcess& sarnel, QPoint title, const QString& keys, const QString& screenshot) {
        m_session.click(sarnel.waitForWindow(), title);
        const quint32 menu = sarnel.waitForOtherWindow();
        ASSERT_NE(menu, 0u) << "no menu";
        m_session.screenshot(screenshot);
        m_session.key(keys);
        ASSERT_TRUE(sarnel.waitForWindowGone(menu)) << "the menu stayed";
    }

    // Closes the window of a program whose document has no unsaved changes
    // and expects it to end cleanly.
    static void closeAndExpectCleanExit(SarnelProcess& sarnel) {
        sarnel.requestClose();
        EXPECT_EQ(sarnel.waitForExit(), 0) << sarnel.log().toStdString();
    }

    DesktopSession m_session;
};

}  // namespace sarnel
