/*
 * Encodes text into a grid of dark and light modules with libqrencode and paints that grid in
 * squares of whole pixels. A failed encoding leaves the size at 0, which painting shows as a plain
 * white rectangle.
 */
#include "app/views/dialogs/qr_code.h"

#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <qrencode.h>

namespace sarnel {

namespace {

constexpr int kQuietModules = 2;

}  // namespace

QrCode QrCode::encode(const QString& text) {
    QrCode code;
    if (text.isEmpty()) return code;
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!encoded) return code;
    code.m_size = encoded->width;
    code.m_modules.resize(std::size_t(code.m_size) * std::size_t(code.m_size));
    // The lowest bit of each byte tells dark from light; the library keeps other facts about the
    // module in the higher bits.
    for (std::size_t i = 0; i < code.m_modules.size(); ++i) code.m_modules[i] = encoded->data[i] & 1;
    return code;
}

void QrCode::paint(QPainter& painter, const QRectF& rect) const {
    painter.fillRect(rect, Qt::white);
    if (isNull()) return;
    const int modules = m_size + 2 * kQuietModules;
    // The integer division rounds down: 25 modules and the quiet zone make 29, so a 200 pixel
    // square gives 6 pixels a module, and the 150 pixel code starts 25 pixels in.
    const int module = std::max(1, int(std::min(rect.width(), rect.height())) / modules);
    const double side = double(module) * m_size;
    const QPointF origin(std::round(rect.center().x() - side / 2), std::round(rect.center().y() - side / 2));
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (isDark(x, y)) painter.fillRect(QRectF(origin.x() + x * module, origin.y() + y * module, module, module), Qt::black);
        }
    }
}

}  // namespace sarnel
