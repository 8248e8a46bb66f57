/*
 * Asks for paper, margin and PNG resolution, and returns them as a PageSetup. create() fills the
 * fields from the proposed setup and keeps the plain values as item data beside the visible
 * labels. choiceOf() finds the same fields again by object name and reads them back, so the names
 * "paper", "margin" and "dpi" tie the two together. show() runs the overlay, reads the choice if
 * the answer is exportPages, and only then deletes it.
 */
#include "app/views/dialogs/export_pages_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/dialogs/modal_overlay.h"

namespace sarnel {

namespace {

// "A4 (210 × 297 毫米)"
QString paperLabel(const QPageSize& paper) {
    // Rounded to whole millimetres for display only: 215.9 × 279.4 reads as 216 × 279.
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return ExportPagesDialog::tr("%1 (%2 × %3 毫米)")
        .arg(paperName(paper))
        .arg(qRound(mm.width()))
        .arg(qRound(mm.height()));
}

QLabel* fieldLabel(const QString& text, QWidget* buddy, const QColor& color) {
    QLabel* label = dialogLabel(text, 14, QFont::Normal, color);
    label->setWordWrap(false);
    // With a buddy, the letter after & in the text becomes a shortcut that moves the focus to the
    // field. Without one, QLabel would show the & itself.
    label->setBuddy(buddy);
    return label;
}

}  // namespace

ModalOverlay* ExportPagesDialog::create(QWidget* window, const PageSetup& proposed) {
    const ColorScheme& s = themeOf(window).colorScheme;
    // The false keeps the dialog open when the scrim is pressed, so a stray press does not lose
    // the choices.
    auto* overlay = new ModalOverlay(window, ModalOverlay::Placement::center, false);
    overlay->setObjectName(QStringLiteral("ExportPagesDialog"));
    QVBoxLayout* column = addAlertSurface(overlay);
    column->setSpacing(16);
    column->addWidget(dialogLabel(tr("导出图片"), 24, QFont::Normal, s.onSurface));

    auto* paper = new QComboBox;
    paper->setObjectName(QStringLiteral("paper"));
    // The paper's name is the item's data, the key for findData() here and for paperSizeNamed() in
    // choiceOf(). The label can thus be translated freely.
    for (const QPageSize& size : paperSizes()) paper->addItem(paperLabel(size), paperName(size));
    // A proposed paper that is not in the list gives -1 and is appended, so the dialog can still
    // show it. With five papers listed, it becomes the sixth item, at index 5.
    const int proposedPaper = paper->findData(paperName(proposed.paper));
    if (proposedPaper < 0) paper->addItem(paperLabel(proposed.paper), paperName(proposed.paper));
    paper->setCurrentIndex(proposedPaper < 0 ? paper->count() - 1 : proposedPaper);

    auto* margin = new QSpinBox;
    margin->setObjectName(QStringLiteral("margin"));
    margin->setRange(0, kMaxMarginMm);
    margin->setSuffix(tr(" 毫米"));
    // The field holds whole millimetres within its range: a proposed 12.7 shows as 13, and 60 as
    // 50. The setup read back can therefore differ from the proposed one even if nothing was
    // touched.
    margin->setValue(qRound(proposed.marginMm));

    auto* dpi = new QComboBox;
    dpi->setObjectName(QStringLiteral("dpi"));
    for (const int choice : dpiChoices) dpi->addItem(QStringLiteral("%1 dpi").arg(choice), choice);
    // A resolution outside the choices goes at the end, not in numeric order: 200 would follow
    // 1200. The lookup below then finds it.
    if (dpi->findData(proposed.dpi) < 0) dpi->addItem(QStringLiteral("%1 dpi").arg(proposed.dpi), proposed.dpi);
    dpi->setCurrentIndex(dpi->findData(proposed.dpi));

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(12);
    form->addRow(fieldLabel(tr("纸张(&P)"), paper, s.onSurface), paper);
    form->addRow(fieldLabel(tr("页边距(&M)"), margin, s.onSurface), margin);
    form->addRow(fieldLabel(tr("PNG 分辨率(&R)"), dpi, s.onSurface), dpi);
    column->addLayout(form);
    column->addWidget(dialogLabel(tr("竖排文字从左边距起排满每一页，页码在页脚。"), 12, QFont::Normal,
                                  s.onSurfaceVariant));

    auto* cancel = new DialogButton(tr("取消"), DialogButton::Kind::text, s.primary);
    auto* accept = new DialogButton(tr("导出…"), DialogButton::Kind::filled, s.onPrimary, s.primary);
    cancel->setObjectName(QStringLiteral("cancel"));
    accept->setObjectName(QStringLiteral("export"));
    column->addSpacing(8);
    addActionButtons(column, {cancel, accept});
    QObject::connect(cancel, &QPushButton::clicked, overlay, [overlay] { overlay->done(ModalOverlay::noAnswer); });
    QObject::connect(accept, &QPushButton::clicked, overlay, [overlay] { overlay->done(exportPages); });
    // Only remembered here; the overlay moves the focus when it opens. The default button is the
    // one that Enter clicks while the focus is in a field and not on a button.
    overlay->setInitialFocus(paper);
    overlay->setDefaultButton(accept);
    return overlay;
}

// `overlay` must come from create() and still exist, as all three fields are used without a check.
PageSetup ExportPagesDialog::choiceOf(const ModalOverlay* overlay) {
    PageSetup setup;
    const auto* paper = overlay->findChild<QComboBox*>(QStringLiteral("paper"));
    const auto* margin = overlay->findChild<QSpinBox*>(QStringLiteral("margin"));
    const auto* dpi = overlay->findChild<QComboBox*>(QStringLiteral("dpi"));
    // If paperSizeNamed() knows no such name, the paper of a default PageSetup stays.
    setup.paper = paperSizeNamed(paper->currentData().toString()).value_or(setup.paper);
    setup.marginMm = margin->value();
    setup.dpi = dpi->currentData().toInt();
    return setup;
}

std::optional<PageSetup> ExportPagesDialog::show(QWidget* window, const PageSetup& proposed) {
    // execOnce() would not do here, because it deletes the overlay before the fields can be read.
    // The overlay may also be destroyed with its window while exec() waits; the QPointer is then
    // null, nothing is read, and the delete has no effect.
    const QPointer<ModalOverlay> overlay = create(window, proposed);
    const int answer = overlay->exec();
    std::optional<PageSetup> choice;
    if (overlay && answer == exportPages) choice = choiceOf(overlay);
    delete overlay;
    return choice;
}

}  // namespace sarnel
