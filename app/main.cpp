#include <QApplication>

#include "app/duct_app.h"
#include "app/theme.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    theme::use_fusion_style();
    DuctApp window;
    window.show();
    return QApplication::exec();
}
