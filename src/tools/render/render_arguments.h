#pragma once

#include <QString>
#include <QStringList>

#include "page_export/page_frame.h"
#include "page_export/page_setup.h"

namespace sarnel {

// What the command line of sarnel-render asks for.
struct RenderArguments {
    enum class Request { render, dumpLayout, help, version, invalid };
    // The resolution of pictures' PNG images when --dpi is not given: one
    // pixel of the image for each of the text.
    static constexpr int kPictureDpi = 96;

    Request request = Request::invalid;
    QString error;  // why the arguments are invalid
    QString inputPath;
    QString outputPath;
    // Pages on paper, unless --height or --width asks for pictures as large
    // as their text.
    bool pictures = false;
    PageSetup page;             // the paper, its margin and the PNG resolution
    double lineLength = 600;    // of a picture
    double maxTextWidth = 600;  // the most a picture's lines take across
    bool lineLengthGiven = false;
    double fontSize = 22;
    double lineHeight = 1.5;
    QString fontFamily = QStringLiteral("OyunHaraTig");
    bool dark = false;

    // The pages the arguments describe.
    PageFrame frame() const;
    // The length of the lines: --height when given, else the pages' own.
    double layoutLineLength() const { return lineLengthGiven ? lineLength : frame().lineLength(); }
};

// Reads the arguments, the program name first.
RenderArguments parseRenderArguments(const QStringList& arguments);
QString renderUsage();
QString renderHelp();

}  // namespace sarnel
