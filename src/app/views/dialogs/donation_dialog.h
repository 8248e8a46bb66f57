#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace sarnel {

class ModalOverlay;

// The thank-the-author dialog: a blue header, a thank-you message, and the
// payment code drawn as a QR code of the build's donation address (a
// placeholder when the build sets none). A press beside it, Escape or "关闭"
// closes it.
class DonationDialog {
    Q_DECLARE_TR_FUNCTIONS(DonationDialog)

public:
    static constexpr int width = 360;
    static constexpr int maxHeight = 580;

    // The donation address set by the build.
    static QString buildAddress();

    static ModalOverlay* create(QWidget* window, const QString& address);
    static void show(QWidget* window, const QString& address = buildAddress());
};

}  // namespace sarnel
