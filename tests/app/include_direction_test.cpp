// The application's folders depend one way, each on those below it:
// models <- services <- providers <- views <- screens <- the application
// (sarnel_app, main). The libraries under it are held apart by the build,
// which shows each only the headers of what it links; these folders share one
// library, so it is the sources that are read here.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace sarnel {

namespace {

struct Include {
    QString file;    // relative to src/
    QString header;  // as written
};

// The quoted includes of the sources under `folder` of src/.
QList<Include> includesOf(const QString& folder) {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    const QDir sources(QStringLiteral(SARNEL_SOURCE_DIR));
    QList<Include> found;
    QDirIterator files(sources.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& match : include.globalMatch(source)) {
            found.push_back({sources.relativeFilePath(file.fileName()), match.captured(1)});
        }
    }
    return found;
}

TEST(IncludeDirection, EachApplicationFolderIncludesOnlyTheFoldersBelowIt) {
    // From the bottom up; "app/sarnel_app" stands for the application's own
    // files beside the folders.
    const QStringList layers{QStringLiteral("app/models/"),  QStringLiteral("app/services/"),
                             QStringLiteral("app/providers/"), QStringLiteral("app/views/"),
                             QStringLiteral("app/screens/"), QStringLiteral("app/sarnel_app")};
    for (qsizetype layer = 0; layer + 1 < layers.size(); ++layer) {
        const QList<Include> includes = includesOf(layers[layer]);
        ASSERT_FALSE(includes.isEmpty()) << "no sources under " << layers[layer].toStdString();
        for (const Include& include : includes) {
            for (qsizetype above = layer + 1; above < layers.size(); ++above) {
                EXPECT_FALSE(include.header.startsWith(layers[above]))
                    << include.file.toStdString() << " includes " << include.header.toStdString();
            }
        }
    }
}

// An include by a path from the including file's folder would find a header
// of any library, linked or not.
TEST(IncludeDirection, NoIncludeClimbsOutOfItsFolder) {
    const QList<Include> includes = includesOf(QString());
    ASSERT_FALSE(includes.isEmpty());
    for (const Include& include : includes) {
        EXPECT_FALSE(include.header.startsWith(u'/') || include.header.split(u'/').contains(QStringLiteral("..")))
            << include.file.toStdString() << " includes " << include.header.toStdString();
    }
}

}  // namespace

}  // namespace sarnel
