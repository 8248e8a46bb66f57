#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tool_runner.h"

namespace {

ToolRunResult runRender(const QStringList& arguments) { return runTool(QStringLiteral("sarnel-render"), arguments); }

class RenderToolTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QString& text) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// "mongol bichig" twice, a line feed, Chinese and digits.
const QString kText = QString::fromUtf16(
    u"\u182E\u1823\u1829\u182D\u1823\u1837 \u182A\u1822\u1834\u1822\u182D\n\u4E2D\u6587 2024");

}  // namespace

TEST_F(RenderToolTest, DumpsTheLayoutAsJson) {
    const QString input = write("in.txt", kText + "\n");
    const ToolRunResult run = runRender({input, "--dump-layout", "--font-size", "20", "--line-height", "1.5"});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(run.standardOutput).object();
    const QJsonArray lines = root["lines"].toArray();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toObject()["start"].toInt(), 0);
    EXPECT_EQ(lines[0].toObject()["end"].toInt(), 13);
    EXPECT_EQ(lines[1].toObject()["start"].toInt(), 13);
    EXPECT_EQ(lines[1].toObject()["end"].toInt(), 21);
    EXPECT_EQ(lines[2].toObject()["start"].toInt(), -1);
    EXPECT_EQ(lines[2].toObject()["end"].toInt(), -1);
    for (const auto& line : lines) EXPECT_DOUBLE_EQ(line.toObject()["thickness"].toDouble(), 30);
    EXPECT_DOUBLE_EQ(root["width"].toDouble(), 90);
    EXPECT_GT(root["height"].toDouble(), 0);
}

TEST_F(RenderToolTest, WritesPngPdfAndSvg) {
    const QString input = write("in.txt", kText);
    for (const char* name : {"out.png", "out.pdf", "out.svg"}) {
        ASSERT_EQ(runRender({input, "-o", path(name)}).exitCode, 0) << name;
        EXPECT_GT(QFileInfo(path(name)).size(), 0) << name;
    }
    const QImage image(path("out.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), 600 + 32);
}

TEST_F(RenderToolTest, WideTextContinuesInNumberedFiles) {
    QString text;
    for (int i = 0; i < 40; ++i) text += kText + "\n";
    const QString input = write("in.txt", text);
    ASSERT_EQ(runRender({input, "-o", path("book.png"), "--height", "200"}).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(path("book.png")));
    EXPECT_TRUE(QFileInfo::exists(path("book-1.png")));
    EXPECT_TRUE(QFileInfo::exists(path("book-2.png")));
}

TEST_F(RenderToolTest, ReportsWrongArgumentsAndFailuresWithoutOutput) {
    const QString input = write("in.txt", kText);
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {{}, 2},
        {{input}, 2},
        {{input, "-o", path("out.bmp")}, 2},
        {{input, "-o", path("out.png"), "--height", "tall"}, 2},
        {{input, "-o", path("out.png"), "--font", "No Such Family 123"}, 2},
        {{input, "-o", path("out.png"), "--frobnicate"}, 2},
        {{path("missing.txt"), "-o", path("out.png")}, 1},
        {{input, "-o", path("no/such/dir/out.png")}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runRender(c.arguments).exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("out.png")));
}
