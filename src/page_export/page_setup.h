#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

namespace sarnel {

// The paper pages are laid out on, as a person chooses it for an export: a
// paper size, one margin all round and the resolution of PNG pages.
struct PageSetup {
    static constexpr double kDefaultMarginMm = 20;
    static constexpr int kDefaultDpi = 300;
    // The resolutions a PNG page may have.
    static constexpr int kMinDpi = 36;
    static constexpr int kMaxDpi = 2400;

    QPageSize paper{QPageSize::A4};
    double marginMm = kDefaultMarginMm;
    int dpi = kDefaultDpi;

    // The paper upright with the margin on all four sides.
    QPageLayout layout() const;
    bool operator==(const PageSetup& other) const = default;
};

// The paper sizes offered by name, A4 first: A4, A5, B5 (ISO), A3, Letter.
const QList<QPageSize>& paperSizes();
// The short name of a paper size ("A4", "Letter").
QString paperName(const QPageSize& paper);
// The paper size called `name` in any case ("a5", "LETTER"), or a custom size
// given as WIDTHxHEIGHT in millimetres ("148x210"); nothing for anything else.
std::optional<QPageSize> paperSizeNamed(const QString& name);

}  // namespace sarnel
