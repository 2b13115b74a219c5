#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Form1 form;
    QObject::connect(&form, &Form1::ended, &app, [] { QCoreApplication::exit(0); });
    form.show();
    return app.exec();
}
