#pragma once

#include <QCoreApplication>

class QWidget;

namespace sarnel {

class ModalOverlay;

// The about dialog: the program's icon, name, version and purpose. A press
// beside it, Escape or "确定" closes it.
class AboutDialog {
    Q_DECLARE_TR_FUNCTIONS(AboutDialog)

public:
    static ModalOverlay* create(QWidget* window);
    static void show(QWidget* window);
};

}  // namespace sarnel
