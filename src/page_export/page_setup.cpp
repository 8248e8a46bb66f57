/*
 * Turns a chosen paper into a page layout, and paper sizes into names and back. Both directions of
 * naming read one table, and a size outside it goes by its width and height in millimetres.
 */
#include "page_export/page_setup.h"

#include <QRegularExpression>
#include <QSizeF>
#include <cmath>

namespace sarnel {

namespace {

struct NamedPaper {
    const char* name;
    QPageSize::PageSizeId id;
};

// The order here is the order in which paperSizes() lists them.
constexpr NamedPaper kPapers[] = {
    {"A4", QPageSize::A4}, {"A5", QPageSize::A5}, {"B5", QPageSize::B5},
    {"A3", QPageSize::A3}, {"Letter", QPageSize::Letter},
};

// Custom sizes from a finger's width to a poster.
constexpr double kMinCustomMm = 20;
constexpr double kMaxCustomMm = 2000;

}  // namespace

QPageLayout PageSetup::layout() const {
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                       QPageLayout::Millimeter);
}

const QList<QPageSize>& paperSizes() {
    static const QList<QPageSize> sizes = [] {
        QList<QPageSize> list;
        for (const NamedPaper& paper : kPapers) list << QPageSize(paper.id);
        return list;
    }();
    return sizes;
}

QString paperName(const QPageSize& paper) {
    for (const NamedPaper& named : kPapers) {
        if (paper.id() == named.id) return QString::fromLatin1(named.name);
    }
    // A size not in the table is written in the form that paperSizeNamed() reads, such as 148x210.
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return QStringLiteral("%1x%2").arg(mm.width()).arg(mm.height());
}

std::optional<QPageSize> paperSizeNamed(const QString& name) {
    for (const NamedPaper& named : kPapers) {
        if (name.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) return QPageSize(named.id);
    }
    static const QRegularExpression custom(QStringLiteral("^(\\d+(?:\\.\\d+)?)[xX](\\d+(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch match = custom.match(name);
    if (!match.hasMatch()) return std::nullopt;
    const QSizeF mm(match.captured(1).toDouble(), match.captured(2).toDouble());
    // Both ends of the range are allowed: 20x2000 is taken, 19.9x210 is not. Too many digits for a
    // double give infinity, which is refused too.
    for (const double side : {mm.width(), mm.height()}) {
        if (!std::isfinite(side) || side < kMinCustomMm || side > kMaxCustomMm) return std::nullopt;
    }
    // ExactMatch keeps the size as given instead of moving it to a standard paper close by.
    return QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

}  // namespace sarnel
