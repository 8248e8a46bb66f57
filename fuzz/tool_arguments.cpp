// Any command line gives sarnel-convert and sarnel-render a request they can
// carry out, with values in range, or a reason why not; a request written
// out again as a command line reads the same.
#include <QStringList>
#include <cmath>

#include "convert/conversion_directions.h"
#include "convert/convert_arguments.h"
#include "fuzz_input.h"
#include "render/render_arguments.h"

namespace sarnel {

namespace {

// The input's pieces between 0 bytes, as UTF-8, after the program's name.
QStringList argumentsOf(const uint8_t* data, size_t size, const QString& program) {
    QStringList arguments{program};
    // Empty pieces are kept: "a", two 0 bytes and "b" give "a", "" and "b" after the program's
    // name, and empty input gives one empty argument.
    for (const QByteArray& piece : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0')) {
        // Bytes that are not UTF-8 become replacement characters here, so the parsers see decoded
        // text and not the raw input.
        arguments << QString::fromUtf8(piece);
    }
    return arguments;
}

void checkConvert(const QStringList& arguments) {
    const ConvertArguments parsed = parseConvertArguments(arguments);
    // Comparing the two truths catches both mistakes: a refusal without a reason, and a reason
    // beside an accepted request.
    require((parsed.request == ConvertArguments::Request::invalid) == !parsed.error.isEmpty(),
            "convert: a reason is given exactly when the arguments are refused");
    if (parsed.request != ConvertArguments::Request::convert) return;
    // This has to come before the next line, which reads the flag through the pointer.
    require(parsed.direction != nullptr, "convert: a conversion has its direction");
    QStringList again{arguments.first(), QString::fromLatin1(parsed.direction->flag)};
    if (!parsed.outputPath.isEmpty()) again << QStringLiteral("-o") << parsed.outputPath;
    // The path follows "--" so that one beginning with a dash, such as "-o", is read as a path and
    // not as an option.
    if (!parsed.inputPath.isEmpty()) again << QStringLiteral("--") << parsed.inputPath;
    const ConvertArguments reread = parseConvertArguments(again);
    // Directions are compared by address, so both parses must point to the same direction object,
    // not to equal copies.
    require(reread.request == parsed.request && reread.direction == parsed.direction &&
                reread.inputPath == parsed.inputPath && reread.outputPath == parsed.outputPath,
            "convert: the request written out reads the same");
}

void checkRender(const QStringList& arguments) {
    const RenderArguments parsed = parseRenderArguments(arguments);
    require((parsed.request == RenderArguments::Request::invalid) == !parsed.error.isEmpty(),
            "render: a reason is given exactly when the arguments are refused");
    // Both kinds of request carry the full set of values and go through the checks below; any
    // other ends here.
    if (parsed.request != RenderArguments::Request::render && parsed.request != RenderArguments::Request::dumpLayout) {
        return;
    }
    // Both bounds are included, and NaN and the infinities are refused.
    const auto finiteWithin = [](double value, double low, double high) {
        return std::isfinite(value) && value >= low && value <= high;
    };
    require(!parsed.inputPath.isEmpty() && finiteWithin(parsed.lineLength, 1, 100000) &&
                finiteWithin(parsed.maxTextWidth, 1, 100000) && finiteWithin(parsed.fontSize, 1, 1000) &&
                finiteWithin(parsed.lineHeight, 0.1, 10) && !parsed.fontFamily.isEmpty(),
            "render: a request has an input and values in range");
    // Seventeen significant digits bring any finite double back exactly, which the comparisons
    // with == below depend on. With six, 1234.5678 would be written as 1234.57 and the check would
    // fail.
    const auto number = [](double value) { return QString::number(value, 'g', 17); };
    // The numbers and the font are written out even where the first command line left them to
    // their defaults, so the second parse reads each of them as text.
    QStringList again{arguments.first(),
                      QStringLiteral("--height"), number(parsed.lineLength),
                      QStringLiteral("--width"), number(parsed.maxTextWidth),
                      QStringLiteral("--font-size"), number(parsed.fontSize),
                      QStringLiteral("--line-height"), number(parsed.lineHeight),
                      QStringLiteral("--font"), parsed.fontFamily};
    if (parsed.dark) again << QStringLiteral("--dark");
    if (parsed.request == RenderArguments::Request::dumpLayout) again << QStringLiteral("--dump-layout");
    if (!parsed.outputPath.isEmpty()) again << QStringLiteral("-o") << parsed.outputPath;
    again << QStringLiteral("--") << parsed.inputPath;
    const RenderArguments reread = parseRenderArguments(again);
    require(reread.request == parsed.request && reread.inputPath == parsed.inputPath &&
                reread.outputPath == parsed.outputPath && reread.lineLength == parsed.lineLength &&
                reread.maxTextWidth == parsed.maxTextWidth && reread.fontSize == parsed.fontSize &&
                reread.lineHeight == parsed.lineHeight && reread.fontFamily == parsed.fontFamily &&
                reread.dark == parsed.dark,
            "render: the request written out reads the same");
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

// The same bytes are tried on both parsers, each behind its own program name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkConvert(argumentsOf(data, size, QStringLiteral("sarnel-convert")));
    checkRender(argumentsOf(data, size, QStringLiteral("sarnel-render")));
    return 0;
}
