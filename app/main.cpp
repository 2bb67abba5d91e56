#include <QApplication>

#include "app/duct_app.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    DuctApp window;
    window.show();
    return QApplication::exec();
}
