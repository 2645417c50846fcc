#include "platform/qt/application_start.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/qt/program_style.h"

namespace talvo {
namespace {

constexpr const char* kContext = "StartApplication";
constexpr const char* kNoDisplay = QT_TRANSLATE_NOOP(
    "StartApplication",
    "Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and "
    "WAYLAND_DISPLAY are not set.");
constexpr const char* kNotReached = QT_TRANSLATE_NOOP(
    "StartApplication",
    "Talvo Concentration needs a graphical session (an X11 or Wayland display): the window "
    "system could not be reached.");

constexpr const char* kNoWaylandPlugIn = QT_TRANSLATE_NOOP(
    "StartApplication",
    "Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland "
    "session offers no X server (XWayland), and Qt's Wayland plug-in (Debian package "
    "qt6-wayland) is not installed.");

StartUpTranslator startUpText = nullptr;

// Prints one start-up message, as one line of UTF-8.
void PrintStartUpMessage(const char* source) {
    const QString text =
        startUpText != nullptr ? startUpText(kContext, source) : QString::fromUtf8(source);
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// The user's own choice of Qt platform: in the environment or by -platform on
// the command line.
bool PlatformChosen(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return IsSet("QT_QPA_PLATFORM");
}

// Qt takes a platform from the user's choice, or from the display variables of
// an X11 or Wayland session.
bool WindowSystemNamed(int argc, char** argv) {
    return PlatformChosen(argc, argv) || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// Every window of the game is placed where the game says, which a Wayland
// compositor does not let a program do. In a Wayland session that runs an X
// server beside it (XWayland, which sets DISPLAY), the game goes through that
// server unless the user chose a platform; Wayland remains the fallback.
constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char kThroughXWayland[] = "xcb;wayland";

bool GoesThroughXWayland(int argc, char** argv) {
    return !PlatformChosen(argc, argv) && IsSet("WAYLAND_DISPLAY") && IsSet("DISPLAY");
}

// Whether Qt can talk to a Wayland compositor at all: its Wayland platform
// plug-in is installed.
bool WaylandPlugInInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// The start-up message when no platform could be started: a Wayland session
// without an X server beside it needs Qt's Wayland plug-in, and without it
// the window system was never tried.
const char* notReached = kNotReached;

QtMessageHandler previousHandler = nullptr;

// While the application object is being made, a fatal message can only mean
// that no platform could be started: Qt's own advice (reinstall) does not fit
// and its abort would look like a crash, so the game ends plainly. Other
// messages, such as the display that could not be reached, pass through.
void StartMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        PrintStartUpMessage(notReached);
        std::_Exit(1);
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, StartUpTranslator text) {
    startUpText = text;
    if (!WindowSystemNamed(argc, argv)) {
        PrintStartUpMessage(kNoDisplay);
        return nullptr;
    }
    notReached = !PlatformChosen(argc, argv) && IsSet("WAYLAND_DISPLAY") && !IsSet("DISPLAY") &&
                         !WaylandPlugInInstalled()
                     ? kNoWaylandPlugIn
                     : kNotReached;
    previousHandler = qInstallMessageHandler(StartMessageHandler);
    // Only for Qt's choice: the programs the game starts (a web browser) keep
    // the environment as it was.
    const bool throughXWayland = GoesThroughXWayland(argc, argv);
    if (throughXWayland) {
        qputenv(kPlatformVariable, kThroughXWayland);
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    if (throughXWayland) {
        qunsetenv(kPlatformVariable);
    }
    qInstallMessageHandler(previousHandler);
    // Before any widget exists, so that every window uses it.
    QApplication::setStyle(new ProgramStyle);
    return application;
}

}  // namespace talvo
