/*
 * Builds the about dialog as one column: icon and name stay at the top, version and purpose scroll
 * in the middle, and the button stays below. create() only puts the overlay together, and show()
 * runs it.
 */
#include "app/views/dialogs/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/dialogs/modal_overlay.h"
#include "app/views/material_icon.h"

namespace sarnel {

namespace {

// The blue of the program's icon.
const QColor kIconBlue = QColor::fromRgba(0xFF2196F3);

}  // namespace

ModalOverlay* AboutDialog::create(QWidget* window) {
    const ColorScheme& s = themeOf(window).colorScheme;
    // The last argument is what lets a press beside the dialog close it; AlertDialog passes false
    // there.
    auto* overlay = new ModalOverlay(window, ModalOverlay::Placement::center, true);
    overlay->setObjectName(QStringLiteral("AboutDialog"));
    QVBoxLayout* column = addAlertSurface(overlay);
    // No spacing of the layout's own, as each gap below is added by itself.
    column->setSpacing(0);

    auto* icon = new QLabel;
    icon->setPixmap(materialIcon(QStringLiteral("edit_note"), kIconBlue, 64).pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    column->addSpacing(12);
    auto* title = dialogLabel(QStringLiteral("Sarnel"), 24, QFont::Bold, s.onSurface);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(16);

    // The content scrolls when the window is too low for it.
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    auto* version = dialogLabel(tr("Version 1.0.0"), 12, QFont::Normal, s.onSurfaceVariant);
    version->setAlignment(Qt::AlignCenter);
    bodyColumn->addWidget(version);
    bodyColumn->addSpacing(16);
    auto* about = dialogLabel(tr("这是一款专为传统蒙古语设计的编辑器，支持 Unicode 与蒙科立编码转换，"
                                 "旨在为蒙古语言文化的传承提供便捷的数字化工具。"),
                              14, QFont::Normal, s.onSurface);
    about->setAlignment(Qt::AlignCenter);
    bodyColumn->addWidget(about);
    // 360 is the width that addAlertSurface() fixes and 48 its two side margins of 24, so the text
    // wraps at 312 pixels. A change of either there has to be made here too.
    auto* scroll = new DialogScrollBody(body, 360 - 48);
    // The body alone has a stretch, so it takes up the height that the other rows leave.
    column->addWidget(scroll, 1);

    column->addSpacing(24);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* ok = new DialogButton(tr("确定"), DialogButton::Kind::text, s.primary);
    ok->setObjectName(QStringLiteral("ok"));
    actions->addWidget(ok);
    column->addLayout(actions);
    // There is nothing to decide here, so the button gives the same answer as closing the dialog.
    QObject::connect(ok, &QPushButton::clicked, overlay, [overlay] { overlay->done(ModalOverlay::noAnswer); });
    return overlay;
}

void AboutDialog::show(QWidget* window) { ModalOverlay::execOnce(create(window)); }

}  // namespace sarnel
