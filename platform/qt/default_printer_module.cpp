// The printing module: the only part of the game that links Qt's printing
// library, loaded by DefaultPrinter() when the player first prints.
#include <QPrinter>
#include <QPrinterInfo>

// The system's default printer, or nullptr when there is none. The caller owns
// the printer (it takes it into a std::unique_ptr at once).
extern "C" Q_DECL_EXPORT QPaintDevice* talvo_default_printer() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return nullptr;
    }
    return new QPrinter(info, QPrinter::HighResolution);
}
