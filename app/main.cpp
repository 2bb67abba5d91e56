#include <QApplication>

#include "app/duct_app.h"
#include "app/theme.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    theme::set_up_application();
    DuctApp window;
    window.show();
    return QApplication::exec();
}
