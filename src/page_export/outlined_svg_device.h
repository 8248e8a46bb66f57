#pragma once

#include <QPaintDevice>
#include <QSizeF>
#include <memory>

class QIODevice;
class QPaintEngine;

// An SVG drawing whose text is written as the outlines of its glyphs, not as
// text in a named font, so that every program shows the shapes that were
// drawn, whatever fonts it has. Everything else goes to Qt's SVG generator as
// it was painted. `size` is the drawing's size in pixels at 96 to the inch.
class OutlinedSvgDevice : public QPaintDevice {
public:
    OutlinedSvgDevice(QIODevice* output, QSizeF size);
    ~OutlinedSvgDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Generator;
    class Engine;

    std::unique_ptr<Generator> m_generator;
    std::unique_ptr<Engine> m_engine;
};
