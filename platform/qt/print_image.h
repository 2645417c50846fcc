#pragma once

#include <QImage>

#include <memory>

class QPrinter;

namespace talvo {

// The system's default printer, or nullptr when there is none.
std::unique_ptr<QPrinter> DefaultPrinter();

// Prints the image on one page, centred and scaled to fit the printable area
// with its proportions kept. Returns false when the printer cannot be used.
bool PrintImageOnOnePage(QPrinter& printer, const QImage& image);

}  // namespace talvo
