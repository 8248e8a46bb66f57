#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

#include "app/services/desktop_launcher.h"
#include "app/services/desktop_share_service.h"

namespace sarnel {

namespace {

using Result = DesktopLauncher::Result;

// Records what it is asked to start and answers when the test says so, as
// the desktop's programs answer later.
class FakeLauncher : public DesktopLauncher {
public:
    struct Launch {
        QString program;
        QStringList arguments;
        std::function<void(Result)> done;
    };
    std::vector<Launch> launches;
    std::vector<QUrl> openedUrls;
    bool urlOpens = false;

    void launch(const QString& program, const QStringList& arguments, std::function<void(Result)> done) override {
        launches.push_back({program, arguments, std::move(done)});
    }
    bool openUrl(const QUrl& url) override {
        openedUrls.push_back(url);
        return urlOpens;
    }
    // The newest program started answers `result`.
    void answer(Result result) { launches.back().done(result); }
};

}  // namespace

// The mail program first; when it does not take the file, the file manager
// shows its folder; when nothing does, the caller hears so.
TEST(DesktopShareService, HandsTheFileToTheFirstProgramThatTakesIt) {
    const struct {
        const char* name;
        std::vector<Result> answers;  // of xdg-email, then of xdg-open
        bool urlOpens;
        ShareOutcome outcome;
        bool urlAsked;
    } cases[] = {
        {"mail program", {Result::taken}, false, ShareOutcome::mailed, false},
        {"file manager", {Result::failed, Result::taken}, false, ShareOutcome::folderShown, false},
        {"nothing", {Result::missing, Result::failed}, true, ShareOutcome::nothingTookIt, false},
        {"desktop services", {Result::failed, Result::missing}, true, ShareOutcome::folderShown, true},
        {"nothing at all", {Result::missing, Result::missing}, false, ShareOutcome::nothingTookIt, true},
    };
    for (const auto& c : cases) {
        auto launcher = std::make_shared<FakeLauncher>();
        launcher->urlOpens = c.urlOpens;
        std::optional<ShareOutcome> outcome;
        {
            DesktopShareService share(launcher);
            share.shareFile("/tmp/share/notes.txt", "notes.txt", [&](ShareOutcome o) { outcome = o; });
        }
        // The programs answer after the service is gone, as they may.
        for (Result answer : c.answers) {
            ASSERT_FALSE(outcome) << c.name;
            launcher->answer(answer);
        }
        EXPECT_EQ(outcome, c.outcome) << c.name;
        ASSERT_EQ(launcher->launches.size(), c.answers.size()) << c.name;
        EXPECT_EQ(launcher->launches[0].program, "xdg-email");
        EXPECT_EQ(launcher->launches[0].arguments,
                  (QStringList{"--subject", "notes.txt", "--attach", "/tmp/share/notes.txt"}));
        if (c.answers.size() > 1) {
            EXPECT_EQ(launcher->launches[1].program, "xdg-open");
            EXPECT_EQ(launcher->launches[1].arguments, QStringList{"/tmp/share"});
        }
        EXPECT_EQ(launcher->openedUrls.empty(), !c.urlAsked) << c.name;
        if (c.urlAsked) {
            EXPECT_EQ(launcher->openedUrls.front(), QUrl::fromLocalFile("/tmp/share")) << c.name;
        }
        // The answers kept hold the launcher.
        launcher->launches.clear();
    }
}

// The real launcher hears how a program ended; one that keeps running counts
// as having taken its file.
TEST(ProcessLauncher, TellsHowAProgramWent) {
    const struct {
        QString program;
        QStringList arguments;
        Result result;
    } cases[] = {
        {"true", {}, Result::taken},
        {"false", {}, Result::failed},
        {"sh", {"-c", "exit 3"}, Result::failed},
        {"sh", {"-c", "kill -9 $$"}, Result::failed},
        {"sleep", {"5"}, Result::taken},
        {"sarnel-no-such-program", {}, Result::missing},
    };
    ProcessLauncher launcher(200);
    for (const auto& c : cases) {
        std::optional<Result> result;
        int answers = 0;
        launcher.launch(c.program, c.arguments, [&](Result r) {
            result = r;
            ++answers;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000)) << c.program.toStdString();
        EXPECT_EQ(result, c.result) << c.program.toStdString() << " " << c.arguments.join(' ').toStdString();
        QTest::qWait(300);
        EXPECT_EQ(answers, 1) << c.program.toStdString();
    }
}

}  // namespace sarnel
