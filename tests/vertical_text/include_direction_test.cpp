// The engine's layers depend one way: base/ below text/ and editing/, and
// nothing in the engine reaches into the application.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString engineSourceDir() {
    return QStringLiteral(SARNEL_SOURCE_DIR "/vertical_text");
}

// The project headers that the files of `folder` include, as "file: header".
QStringList includesOf(const QString& folder) {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator files(QDir(engineSourceDir()).filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& match : include.globalMatch(source)) {
            found << QFileInfo(file).fileName() + QStringLiteral(": ") + match.captured(1);
        }
    }
    return found;
}

TEST(IncludeDirection, EachLayerIncludesOnlyTheLayersBelowIt) {
    struct Rule {
        QString folder;
        QStringList forbidden;
    };
    const Rule rules[] = {
        {QStringLiteral("base"), {QStringLiteral("vertical_text/text/"), QStringLiteral("vertical_text/editing/")}},
        {QStringLiteral("text"), {QStringLiteral("vertical_text/editing/")}},
        {QString(), {QStringLiteral("app/")}},
    };
    for (const Rule& rule : rules) {
        const QStringList includes = includesOf(rule.folder);
        ASSERT_FALSE(includes.isEmpty()) << "no sources under " << engineSourceDir().toStdString();
        for (const QString& line : includes) {
            for (const QString& prefix : rule.forbidden) {
                EXPECT_FALSE(line.section(QStringLiteral(": "), 1).startsWith(prefix)) << line.toStdString();
            }
        }
    }
}

}  // namespace
