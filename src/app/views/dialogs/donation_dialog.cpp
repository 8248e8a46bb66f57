/*
 * Builds the modal dialog that thanks the author and shows the payment code, and runs it until it
 * is closed. create() stacks a gradient header, a scrolling body and a close button on one
 * surface, then hands the surface to a ModalOverlay. The address goes straight to PaymentCode,
 * which encodes it once and later paints either the code or a placeholder. show() takes the
 * overlay from create() and lets ModalOverlay run and delete it. The dialog yields no result, so
 * the overlay's answer is dropped.
 */
#include "app/views/dialogs/donation_dialog.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/build_config.h"
#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/dialogs/modal_overlay.h"
#include "app/views/dialogs/qr_code.h"
#include "app/views/material_icon.h"

namespace sarnel {

namespace {

// fromRgba() reads 0xAARRGGBB, so the leading FF makes these colours opaque.
const QColor kBlue = QColor::fromRgba(0xFF1677FF);
const QColor kLightBlue = QColor::fromRgba(0xFF4D9BFF);
// Used for both the surface and the header's path. If the two differed, the header's corners would
// no longer follow those of the surface beneath.
constexpr int kRadius = 16;
// The placeholder's vertical offsets (52 for the icon, 116 for the note) are fixed numbers fitted
// to this side, so a new size needs new offsets too.
constexpr int kCodeSide = 200;
// Sets the label's font and, through messageHtml(), the distance between its lines, which keeps
// the two in proportion.
constexpr int kMessagePixelSize = 13;

// Shades of Material grey.
QColor grey(int shade) {
    switch (shade) {
    case 300: return QColor::fromRgba(0xFFE0E0E0);
    case 400: return QColor::fromRgba(0xFFBDBDBD);
    case 500: return QColor::fromRgba(0xFF9E9E9E);
    case 600: return QColor::fromRgba(0xFF757575);
    // Takes every shade not listed above, among them the 700 that the message asks for in a light
    // theme.
    default: return QColor::fromRgba(0xFF616161);
    }
}

// The header: a gradient from the top left to the bottom right, its top
// corners rounded with the dialog's.
class GradientHeader : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, kBlue);
        gradient.setColorAt(1, kLightBlue);
        const QRectF r = rect();
        QPainterPath path;
        // The outline runs clockwise from the bottom left. arcTo() counts degrees counterclockwise
        // from three o'clock, so 180 with a sweep of -90 goes from the left side to the top, and
        // 90 with -90 from the top to the right side. In a header 360 wide the first arc ends at
        // (16, 0), the line runs to (344, 0), and the second arc ends at (360, 16). The bottom
        // corners stay square to meet the body.
        path.moveTo(r.bottomLeft());
        path.lineTo(r.left(), r.top() + kRadius);
        path.arcTo(QRectF(r.left(), r.top(), 2 * kRadius, 2 * kRadius), 180, -90);
        path.lineTo(r.right() - kRadius, r.top());
        path.arcTo(QRectF(r.right() - 2 * kRadius, r.top(), 2 * kRadius, 2 * kRadius), 90, -90);
        path.lineTo(r.bottomRight());
        path.closeSubpath();
        painter.fillPath(path, gradient);
    }
};

// The payment code, or a placeholder when there is no address to show.
class PaymentCode : public QWidget {
public:
    // The code is made once here, and a null result selects the object name, the tooltip and the
    // branch taken in paintEvent(). The size is fixed either way, so the frame around it is the
    // same for a code and for a placeholder.
    PaymentCode(const QString& address, QWidget* parent = nullptr) : QWidget(parent), m_code(QrCode::encode(address)) {
        setFixedSize(kCodeSide, kCodeSide);
        setObjectName(m_code.isNull() ? QStringLiteral("placeholder") : QStringLiteral("qrCode"));
        if (m_code.isNull()) setToolTip(DonationDialog::tr("未设置收款码"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!m_code.isNull()) {
            m_code.paint(painter, rect());
            return;
        }
        // A dashed frame with an icon and a note, plainly not a code to scan.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(grey(400), 1.5, Qt::DashLine));
        // Drawn 8 pixels inside the widget, which keeps the whole width of the dashed pen within
        // it.
        painter.drawRoundedRect(QRectF(rect()).adjusted(8, 8, -8, -8), 8, 8);
        const QPixmap icon = materialIcon(QStringLiteral("qr_code_2"), grey(400), 56).pixmap(56, 56);
        // Centred across the width, (200 - 56) / 2 = 72 from the left. The icon ends at 52 + 56 =
        // 108, which leaves 8 pixels before the note.
        painter.drawPixmap(QPoint((width() - 56) / 2, 52), icon);
        QFont font = painter.font();
        font.setPixelSize(13);
        painter.setFont(font);
        painter.setPen(grey(600));
        painter.drawText(QRect(0, 116, width(), 24), Qt::AlignCenter, DonationDialog::tr("未设置收款码"));
    }

private:
    QrCode m_code;
};

// The empty entry in the list puts two breaks in a row, which shows as a blank line between the
// two parts of the message.
QString messageHtml(const QColor& color) {
    const QStringList lines = {
        DonationDialog::tr("这款蒙古文编辑器完全免费提供给大家使用。"),
        DonationDialog::tr("每一行代码都倾注了对蒙古文化的热爱和传承的使命感。"),
        QString(),
        DonationDialog::tr("如果这个工具对您有帮助，"),
        DonationDialog::tr("您的认可就是我最大的动力 ❤️"),
    };
    // Lines 1.8 times the font size apart.
    return QStringLiteral("<p align=\"center\" style=\"line-height:%1px; color:%2;\">%3</p>")
        .arg(qRound(kMessagePixelSize * 1.8))
        .arg(color.name(), lines.join(QStringLiteral("<br>")));
}

}  // namespace

QString DonationDialog::buildAddress() { return QString::fromUtf8(buildconfig::donationAddress); }

// Returns the dialog built but not open. The overlay is a child of `window`, and the caller has to
// run it and delete it, as show() does through execOnce().
ModalOverlay* DonationDialog::create(QWidget* window, const QString& address) {
    const ThemeData& theme = themeOf(window);
    const bool dark = theme.isDark();
    auto* overlay = new ModalOverlay(window, ModalOverlay::Placement::center, true);
    overlay->setObjectName(QStringLiteral("DonationDialog"));
    auto* surface = new DialogSurface(theme, kRadius);
    surface->setFixedWidth(width);
    // ModalOverlay takes the least of the wanted height, this maximum and the window's height less
    // 48. A window 500 high therefore allows 452.
    surface->setMaximumHeight(maxHeight);
    auto* column = new QVBoxLayout(surface);
    // No margins, so that the header's gradient reaches the edges of the surface. The header, the
    // body and the close row each bring their own.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new GradientHeader;
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(24, 20, 24, 20);
    headerColumn->setSpacing(8);
    auto* heart = new QLabel;
    heart->setPixmap(materialIcon(QStringLiteral("favorite"), Qt::white, 36).pixmap(36, 36));
    heart->setAlignment(Qt::AlignCenter);
    headerColumn->addWidget(heart);
    auto* title = dialogLabel(tr("感谢作者"), 20, QFont::Bold, Qt::white);
    title->setAlignment(Qt::AlignCenter);
    headerColumn->addWidget(title);
    column->addWidget(header);

    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(24, 16, 24, 16);
    bodyColumn->setSpacing(0);
    auto* message = dialogLabel(messageHtml(grey(dark ? 300 : 700)), kMessagePixelSize, QFont::Normal, grey(dark ? 300 : 700));
    message->setTextFormat(Qt::RichText);
    message->setObjectName(QStringLiteral("message"));
    // The selector names the object, so the border and padding apply to this label alone. It has
    // to match the object name set above.
    message->setStyleSheet(QStringLiteral("#message { background: %1; border: 1px solid %2; border-radius: 10px; padding: 14px; }")
                               .arg(cssColor(QColor::fromRgba(dark ? 0xFF1E2A3A : 0xFFF5F8FF)),
                                    cssColor(QColor::fromRgba(dark ? 0xFF2D4A6A : 0xFFD6E4FF))));
    bodyColumn->addWidget(message);
    bodyColumn->addSpacing(16);

    auto* scanRow = new QHBoxLayout;
    scanRow->setSpacing(8);
    // The stretches at both ends keep the badge and its text together in the middle. Word wrap,
    // which dialogLabel() turns on, is switched off for both so that neither breaks into several
    // lines.
    scanRow->addStretch(1);
    auto* badge = dialogLabel(tr("支付宝"), 11, QFont::Bold, Qt::white);
    badge->setWordWrap(false);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px; padding: 3px 8px;").arg(cssColor(kBlue)));
    scanRow->addWidget(badge);
    auto* scan = dialogLabel(tr("扫一扫，向作者表达谢意"), 12, QFont::Normal, grey(500));
    scan->setWordWrap(false);
    scanRow->addWidget(scan);
    scanRow->addStretch(1);
    bodyColumn->addLayout(scanRow);
    bodyColumn->addSpacing(12);

    auto* codeFrame = new QFrame;
    codeFrame->setObjectName(QStringLiteral("codeFrame"));
    // White in the dark theme as well, so the code keeps a light ground around it.
    codeFrame->setStyleSheet(QStringLiteral("#codeFrame { background: white; border: 2px solid %1; border-radius: 12px; }")
                                 .arg(cssColor(kBlue)));
    auto* codeLayout = new QVBoxLayout(codeFrame);
    codeLayout->setContentsMargins(10, 10, 10, 10);  // 8 inside the 2-pixel border
    codeLayout->addWidget(new PaymentCode(address));
    QColor glow = kBlue;
    glow.setAlphaF(0.15f);
    auto* glowEffect = new QGraphicsDropShadowEffect(codeFrame);
    glowEffect->setBlurRadius(16);
    // A shadow effect is offset by 8 pixels to the right and down unless told otherwise. With no
    // offset the faint blue spreads evenly on all sides, as a glow.
    glowEffect->setOffset(0, 0);
    glowEffect->setColor(glow);
    codeFrame->setGraphicsEffect(glowEffect);
    // The alignment keeps the frame at its own width; without it the layout would stretch it
    // across the body.
    bodyColumn->addWidget(codeFrame, 0, Qt::AlignHCenter);
    bodyColumn->addSpacing(12);

    auto* amount = dialogLabel(tr("金额随意，心意无价 🙏"), 13, QFont::Medium, grey(dark ? 400 : 600));
    amount->setAlignment(Qt::AlignCenter);
    bodyColumn->addWidget(amount);
    bodyColumn->addSpacing(4);
    auto* thanks = dialogLabel(tr("感谢每一位支持蒙古文化传承的朋友"), 11, QFont::Normal, grey(500));
    thanks->setAlignment(Qt::AlignCenter);
    bodyColumn->addWidget(thanks);
    // The only item of the column with a stretch, so the body takes up any change in height. When
    // the window is low, the body scrolls while the header and the close button stay in view.
    column->addWidget(new DialogScrollBody(body, width), 1);

    auto* closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(24, 0, 24, 16);
    auto* close = new QPushButton(tr("关闭"));
    close->setObjectName(QStringLiteral("close"));
    close->setCursor(Qt::PointingHandCursor);
    // The transparent border holds the room that the focus border will need, so the button does
    // not change size when it gains focus.
    close->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-size: 15px; border: 2px solid transparent;"
                                        " border-radius: 8px; padding: 10px 0; }"
                                        "QPushButton:hover { background: %2; }"
                                        "QPushButton:pressed { background: %3; }"
                                        "QPushButton:focus { border-color: %3; }")
                             .arg(cssColor(kBlue), cssColor(kBlue.lighter(110)), cssColor(kBlue.darker(130))));
    closeRow->addWidget(close);
    column->addLayout(closeRow);
    // Gives the same answer as Escape or a press on the scrim, so the ways of closing are alike to
    // the caller.
    QObject::connect(close, &QPushButton::clicked, overlay, [overlay] { overlay->done(ModalOverlay::noAnswer); });
    // Makes the surface a child of the overlay, which then deletes it along with everything
    // inside. It has to happen before the overlay opens, since an overlay without content has
    // nothing to place.
    overlay->setContent(surface);
    return overlay;
}

// Blocks in a nested event loop until the dialog closes; the overlay is deleted before this
// returns.
void DonationDialog::show(QWidget* window, const QString& address) { ModalOverlay::execOnce(create(window, address)); }

}  // namespace sarnel
