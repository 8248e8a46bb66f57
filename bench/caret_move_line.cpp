// One press of the key that moves the caret to the neighbouring vertical line,
// in the middle of a document of a million UTF-16 code units: start the
// movement run from the caret, step to the next line, hand the new selection
// to the render object, keep the caret in view and paint what changed into an
// offscreen image of the viewport.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <vector>

#include "app/core/font_setup.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "vertical_text/editing/caret_reveal.h"
#include "vertical_text/editing/horizontal_caret_movement_run.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/text_selection_delegate.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

namespace {

constexpr std::size_t kDocumentSize = 1'000'000;
// The odd count leaves one middle sample: index 101 / 2 = 50 has 50 presses on either side.
constexpr int kPresses = 101;
const QSize kViewport(1000, 700);

// Applies every selection change straight to the render object.
class Delegate : public TextSelectionDelegate {
public:
    Delegate(MongolRenderEditable& editable, QString text) : m_editable(editable), m_value(std::move(text)) {}

    TextEditingValue textEditingValue() const override { return m_value; }
    // Only the selection reaches the render object. The text of the value is merely stored, so a
    // caller has to pass the same text that was given to setText, or the selection's offsets would
    // refer to another string.
    void userUpdateTextEditingValue(const TextEditingValue& value, SelectionChangedCause) override {
        m_value = value;
        m_editable.setSelection(value.selection);
    }
    void bringIntoView(TextPosition) override {}
    void hideToolbar(bool) override {}
    bool cutEnabled() const override { return false; }
    bool copyEnabled() const override { return false; }
    bool pasteEnabled() const override { return false; }
    bool selectAllEnabled() const override { return false; }
    void cutSelection(SelectionChangedCause) override {}
    void copySelection(SelectionChangedCause) override {}
    void pasteText(SelectionChangedCause) override {}
    void selectAll(SelectionChangedCause) override {}

private:
    MongolRenderEditable& m_editable;
    TextEditingValue m_value;
};

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpFonts();

    const QString text = QString::fromStdU16String(generateMongolianCorpus(kDocumentSize));
    TextStyle style;
    style.fontFamily = QStringLiteral("OyunHaraTig");
    style.fontSize = 20;

    ViewportOffset offset;
    MongolRenderEditable editable;
    Delegate delegate(editable, text);
    QRegion dirty;
    editable.setText(TextSpan(text, style));
    editable.setOffset(&offset);
    editable.setTextSelectionDelegate(&delegate);
    editable.setCursorColor(QColor(Qt::black));
    // Repaint requests add up until the next paintDirty. A rectangle grows outward to whole
    // pixels, so 10.4 to 12.2 covers 10 to 13; a request without one marks the whole viewport.
    editable.setNeedsPaintCallback([&](std::optional<QRectF> rect) {
        dirty += rect ? rect->toAlignedRect() : QRect(QPoint(), kViewport);
    });
    const BoxConstraints constraints = BoxConstraints::tight(QSizeF(kViewport));
    editable.layout(constraints);

    // The target is built anew at each call of the lambda, so it carries the selection of that
    // moment and not the one from set-up.
    CaretReveal reveal([&] { return CaretReveal::Target{&editable, &offset, editable.selection(), std::nullopt}; });
    const int middle = int(text.size() / 2);
    // Sets the selection before the reveal below, whose target reads it from the render object.
    delegate.userUpdateTextEditingValue(TextEditingValue(text, TextSelection::collapsed(middle)),
                                        SelectionChangedCause::tap);
    reveal.bringIntoView({middle});

    QImage image(kViewport, QImage::Format_ARGB32_Premultiplied);
    // The image keeps its pixels between calls, and the clip limits both the white fill and the
    // text to the dirty region. Layout runs first so that repaint requests it makes still count in
    // this pass; clearing the region last keeps the next press from painting this one's area
    // again.
    const auto paintDirty = [&] {
        editable.layout(constraints);
        QPainter painter(&image);
        painter.setClipRegion(dirty);
        painter.fillRect(dirty.boundingRect(), Qt::white);
        editable.paint(painter, QPointF(), dirty.boundingRect());
        dirty = QRegion();
    };
    // The first frame is painted outside the timing, so the first press does not pay for what
    // set-up marked dirty.
    paintDirty();

    std::vector<double> presses;
    for (int press = 0; press < kPresses; ++press) {
        // Even presses step forward and odd ones back, so the caret swings between neighbouring
        // lines near the middle instead of wandering through the document.
        const bool right = press % 2 == 0;
        presses.push_back(measureMs([&] {
            HorizontalCaretMovementRun run = editable.startHorizontalCaretMovement(editable.selection().extent());
            const bool moved = right ? run.moveNext() : run.movePrevious();
            if (!moved) return;
            // The selection goes first because the reveal reads it, and painting goes last to take
            // in the changes of both.
            delegate.userUpdateTextEditingValue(
                TextEditingValue(text, TextSelection::fromPosition(run.current())), SelectionChangedCause::keyboard);
            reveal.bringIntoView(run.current());
            paintDirty();
        }));
    }
    // Sorts only as far as needed to put the median at index 50.
    std::nth_element(presses.begin(), presses.begin() + kPresses / 2, presses.end());
    printFigure("caret_move_line_1M", presses[kPresses / 2], "ms");
    return 0;
}
