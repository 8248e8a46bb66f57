#pragma once

#include <QString>
#include <QStringList>

// What the command line of sarnel-render asks for.
struct RenderArguments {
    enum class Request { render, dumpLayout, help, version, invalid };

    Request request = Request::invalid;
    QString error;  // why the arguments are invalid
    QString inputPath;
    QString outputPath;
    double lineLength = 600;
    double maxTextWidth = 600;  // a page's text is at most this wide
    double fontSize = 22;
    double lineHeight = 1.5;
    QString fontFamily = QStringLiteral("OyunHaraTig");
    bool dark = false;
};

// Reads the arguments, the program name first.
RenderArguments parseRenderArguments(const QStringList& arguments);
QString renderUsage();
QString renderHelp();
