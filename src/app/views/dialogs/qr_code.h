#pragma once

#include <QString>
#include <vector>

class QPainter;
class QRectF;

namespace sarnel {

// The modules of a QR code, dark or light, row by row.
class QrCode {
public:
    // The code of `text` as UTF-8 at error correction level M; a null code
    // when the text is empty or too long to encode.
    static QrCode encode(const QString& text);

    bool isNull() const { return m_size == 0; }
    // Modules along each side.
    int size() const { return m_size; }
    bool isDark(int x, int y) const { return m_modules[std::size_t(y) * std::size_t(m_size) + std::size_t(x)]; }

    // Paints the code on white into `rect`, with a quiet zone of two modules,
    // each module a whole number of pixels so that the edges stay sharp.
    void paint(QPainter& painter, const QRectF& rect) const;

private:
    int m_size = 0;
    std::vector<bool> m_modules;
};

}  // namespace sarnel
