#include "platform/qt/print_image.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPaintDevice>
#include <QPainter>

namespace talvo {

std::unique_ptr<QPaintDevice> DefaultPrinter() {
    return DefaultPrinterFrom(QCoreApplication::applicationDirPath());
}

std::unique_ptr<QPaintDevice> DefaultPrinterFrom(const QString& executableDirectory) {
    // The module that links the printing library: beside the executable in a
    // build folder, in the program's library folder once installed.
    const QDir programDirectory(executableDirectory);
    const QString places[] = {
        programDirectory.filePath(QStringLiteral(TALVO_PRINTING_MODULE)),
        programDirectory.filePath(QStringLiteral(TALVO_PRINTING_MODULE_INSTALLED)),
    };
    for (const QString& place : places) {
        QLibrary module(place);
        // The module stays loaded: the printer's code lives in it.
        const auto makePrinter =
            reinterpret_cast<QPaintDevice* (*)()>(module.resolve("talvo_default_printer"));
        if (makePrinter != nullptr) {
            return std::unique_ptr<QPaintDevice>(makePrinter());
        }
    }
    return nullptr;
}

bool PrintImageOnOnePage(QPaintDevice& printer, const QImage& image) {
    if (image.isNull()) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - size.width()) / 2, page.y(), size.width(),
                       size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    return painter.end();
}

}  // namespace talvo
