#include <QApplication>
#include <QMainWindow>

#include "app/core/font_setup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpFonts();
    QMainWindow window;
    window.show();
    return app.exec();
}
