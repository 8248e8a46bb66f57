#pragma once

#include <QPaintDevice>
#include <QSizeF>
#include <memory>

class QIODevice;
class QPaintEngine;

namespace sarnel {

// An SVG drawing whose text is written as the outlines of its glyphs, not as
// text in a named font, so that every program shows the shapes that were
// drawn, whatever fonts it has. Each glyph of a font is defined once, and so
// is each word (a text drawn in one font) as its glyphs in place; the text
// drawn is uses of the words. A path drawn again (a shape that is not text)
// is written once and used again. What pages paint is written: solid fills
// and strokes of paths and rectangles, images, text; clipping is left out, so
// the painting must keep to the drawing by itself. `size` is the drawing's
// size in pixels at 96 to the inch; the drawing is written to `output` when
// the painter ends.
class OutlinedSvgDevice : public QPaintDevice {
public:
    // The glyphs and words found while drawing, kept for the next drawing
    // (the next page of a document), which then looks each of them up only
    // once and writes them in the same terms. Drawings that share them are
    // made and painted on one thread.
    class Outlines;
    static std::shared_ptr<Outlines> newOutlines();

    OutlinedSvgDevice(QIODevice* output, QSizeF size, std::shared_ptr<Outlines> outlines = newOutlines());
    ~OutlinedSvgDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    QSizeF m_size;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace sarnel
