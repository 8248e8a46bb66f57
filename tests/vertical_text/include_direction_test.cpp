// The libraries and the engine's layers depend one way: base/ below text/ and
// editing/, nothing in the engine or the file layer reaches into what stands
// above it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString sourceDir() {
    // QStringLiteral needs a literal at compile time, so the build has to define SARNEL_SOURCE_DIR
    // as a quoted string.
    return QStringLiteral(SARNEL_SOURCE_DIR);
}

// The project headers that the files of `folder` include, as "file: header".
QStringList includesOf(const QString& folder) {
    // Only quoted includes match; those in angle brackets are left out. Without MultilineOption,
    // `^` would match only at the start of the file and later includes would be missed.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator files(QDir(sourceDir()).filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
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
    // Folders are read with their subfolders, so the rule for vertical_text also holds for base
    // and text, on top of their own narrower rules.
    const Rule rules[] = {
        {QStringLiteral("vertical_text/base"),
         {QStringLiteral("vertical_text/text/"), QStringLiteral("vertical_text/editing/")}},
        {QStringLiteral("vertical_text/text"), {QStringLiteral("vertical_text/editing/")}},
        {QStringLiteral("vertical_text"), {QStringLiteral("app/"), QStringLiteral("page_export/"), QStringLiteral("text_io/")}},
        {QStringLiteral("text_io"),
         {QStringLiteral("app/"), QStringLiteral("page_export/"), QStringLiteral("vertical_text/")}},
        {QStringLiteral("page_export"), {QStringLiteral("app/")}},
        {QStringLiteral("app/core"),
         {QStringLiteral("app/models/"), QStringLiteral("app/providers/"), QStringLiteral("app/screens/"),
          QStringLiteral("app/services/"), QStringLiteral("app/views/"), QStringLiteral("page_export/")}},
    };
    for (const Rule& rule : rules) {
        const QStringList includes = includesOf(rule.folder);
        // A renamed or misspelt folder yields no includes and would pass the checks below, so an
        // empty list counts as a failure.
        ASSERT_FALSE(includes.isEmpty()) << "no sources under " << rule.folder.toStdString();
        for (const QString& line : includes) {
            for (const QString& prefix : rule.forbidden) {
                // Taking the fields from 1 on drops the file name: "a.h: app/core/b.h" becomes
                // "app/core/b.h". The match is on the start of the path, so a forbidden name
                // deeper inside it does not count.
                EXPECT_FALSE(line.section(QStringLiteral(": "), 1).startsWith(prefix)) << line.toStdString();
            }
        }
    }
}

}  // namespace
