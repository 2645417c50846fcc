#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QPaintDevice;

namespace talvo {

// The system's default printer, or nullptr when there is none or printing is
// not available. The printing library is loaded by the first call, not when
// the game starts: it lives in a module of its own, beside the game in a build
// folder and in the program's library folder once installed.
std::unique_ptr<QPaintDevice> DefaultPrinter();

// The same with the printing module looked for as if the game's executable
// were in `programDirectory`.
std::unique_ptr<QPaintDevice> DefaultPrinterFrom(const QString& programDirectory);

// Prints the image on one page of the printer, centred and scaled to fit the
// printable area with its proportions kept. Returns false when the printer
// cannot be used.
bool PrintImageOnOnePage(QPaintDevice& printer, const QImage& image);

}  // namespace talvo
