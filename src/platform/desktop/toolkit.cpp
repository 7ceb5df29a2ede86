#include "platform/desktop/toolkit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <iostream>

namespace brimlake {

Toolkit::Toolkit() {
    // The toolkit keeps these for its whole life. The application itself has no command line.
    static char name[] = "brimlake";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;

    // Web views need this, and it cannot be set once the first of them is wanted.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    application_ = std::make_unique<QApplication>(argumentCount, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    // The toolkit has just adopted the user's locale, in which the C library might write 0.5 as "0,5".
    std::setlocale(LC_NUMERIC, "C");
}

Toolkit::~Toolkit() = default;

void Toolkit::speak(const std::string& language) {
    translator_.reset();
    auto translator = std::make_unique<QTranslator>();
    const QLocale locale(QString::fromStdString(language));
    if (!translator->load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
}

void Toolkit::showRefusal(const std::string& text) const {
    std::cerr << text << std::endl;
    QMessageBox box(QMessageBox::Warning, "Brimlake", QString::fromStdString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.show();
    box.activateWindow();
    box.exec();
}

}  // namespace brimlake
