#include <QApplication>

#include <filesystem>
#include <memory>

#include "core/program_state.h"
#include "platform/qt/application_start.h"
#include "platform/std/data_directory.h"
#include "platform/std/ole_date.h"
#include "platform/std/random_source.h"
#include "ui/frm_concentration.h"
#include "ui/look/designed_palette.h"
#include "ui/program_language.h"

int main(int argc, char* argv[]) {
    // Without a window system the game says so in one line and ends with 1.
    const std::unique_ptr<QApplication> app =
        talvo::StartApplication(argc, argv, &talvo::StartUpText);
    if (!app) {
        return 1;
    }
    // The designed colours, light, whatever the desktop's colour scheme.
    talvo::UseDesignedPalette();
    // The desktop's language, if the game speaks it; English loads nothing.
    talvo::InstallProgramLanguage();
    // Lets a Wayland desktop match the window to the game's menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVO_APP_ID));
    talvo::scmConcentration state;
    // One random source for the whole run, seeded once from the clock.
    talvo::SeededRandomSource random = talvo::SeededRandomSource::FromClock();
    const talvo::SystemClock clock;
    // The records and settings files live beside the executable, or, for an
    // installed game, in the user's data folder.
    const std::filesystem::path programDirectory =
        talvo::ProgramDirectory(QCoreApplication::applicationDirPath().toStdString(),
                                TALVO_INSTALL_MARKER, talvo::UserFoldersOfThisProcess());
    talvo::frmConcentration window(state, random, programDirectory, clock);
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
