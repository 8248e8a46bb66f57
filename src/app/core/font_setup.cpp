#include "app/core/font_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// The bundled resources are initialised at global scope, where rcc defines them.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace sarnel {

void setUpFonts() {
    // The Menksoft glyph font and the bold Mongolian face are built by the
    // project and bundled as resources.
    initResources();
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MenksoftHara.otf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/SarnelMongolianBold.ttf"));

    const QString mongolian = QStringLiteral("Noto Sans Mongolian");
    const QStringList cjk = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP")};
    const QStringList emoji = {QStringLiteral("Noto Color Emoji")};

    // The two Unicode Mongolian families: the packaged Mongolian font, and
    // its bold face made from the same outlines.
    QFont::insertSubstitutions(QStringLiteral("OyunHaraTig"), QStringList{mongolian} + cjk + emoji);
    QFont::insertSubstitutions(QStringLiteral("OyunAgulaTig"),
                               QStringList{QStringLiteral("Sarnel Mongolian Bold"), mongolian} + cjk + emoji);
    for (const char* family : {"PingFang SC", "Microsoft YaHei", "SimSun", "sans-serif"}) {
        QFont::insertSubstitutions(QString::fromLatin1(family), cjk + emoji);
    }
    QFont::insertSubstitutions(QStringLiteral("MenksoftHara"), QStringList{mongolian} + cjk + emoji);
    QFont::insertSubstitutions(QStringLiteral("Roboto"), cjk + emoji);
}

}  // namespace sarnel
