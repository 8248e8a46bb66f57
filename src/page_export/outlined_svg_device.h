#pragma once

#include <QPaintDevice>
#include <QSizeF>
#include <memory>

class QIODevice;
class QPaintEngine;

// An SVG drawing whose text is written as the outlines of its glyphs, not as
// text in a named font, so that every program shows the shapes that were
// drawn, whatever fonts it has. An outline that comes again (a word drawn
// twice in one font) is written once and used again. What pages paint is
// written: solid fills and strokes of paths and rectangles, images, text;
// clipping is left out, so the painting must keep to the drawing by itself.
// `size` is the drawing's size in pixels at 96 to the inch; the drawing is
// written to `output` when the painter ends.
class OutlinedSvgDevice : public QPaintDevice {
public:
    OutlinedSvgDevice(QIODevice* output, QSizeF size);
    ~OutlinedSvgDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    QSizeF m_size;
    std::unique_ptr<Engine> m_engine;
};
