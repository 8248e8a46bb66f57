#include "vertical_text/editing/primary_selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace sarnel {

namespace detail {

// A range of a text, cut out when asked for.
class PrimarySelectionData : public QMimeData {
public:
    void set(const TextRope& text, TextRange range) {
        m_text = text;
        m_range = range;
    }
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& mimeType) const override { return mimeType == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override {
        if (!hasFormat(mimeType)) return {};
        return m_range.textInside(m_text);
    }

private:
    TextRope m_text;
    TextRange m_range;
};

}  // namespace detail

PrimarySelection::PrimarySelection() = default;

PrimarySelection::~PrimarySelection() = default;

bool PrimarySelection::isSupported() { return QGuiApplication::clipboard()->supportsSelection(); }

void PrimarySelection::offer(const TextRope& text, TextRange range) {
    if (!range.isValid() || range.isCollapsed() || !isSupported()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (m_data && clipboard->ownsSelection()) {
        m_data->set(text, range);
        return;
    }
    auto* data = new detail::PrimarySelectionData;
    data->set(text, range);
    m_data = data;
    clipboard->setMimeData(data, QClipboard::Selection);
}

QString PrimarySelection::text() {
    return isSupported() ? QGuiApplication::clipboard()->text(QClipboard::Selection) : QString();
}

}  // namespace sarnel
