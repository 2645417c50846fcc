// The libraries the game has loaded once its main window shows, started as the
// game starts it (StartApplication, with the program's style): neither Qt's
// printing library nor any image-format or icon-engine plug-in is loaded
// before it is needed. This program must not link the printing library itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/program_state.h"
#include "platform/qt/application_start.h"
#include "platform/qt/print_image.h"
#include "platform/qt/program_style.h"
#include "platform/std/ole_date.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_dir.h"
#include "ui/frm_concentration.h"

namespace talvo {
namespace {

std::string LoadedFiles() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
}

bool Loaded(const char* part) {
    return LoadedFiles().find(part) != std::string::npos;
}

// One test, in order: what the first window loads cannot be undone in the same
// process.
TEST(LibrariesAtStartUp, OnlyWhatTheFirstWindowNeedsIsLoaded) {
    ASSERT_NE(qobject_cast<ProgramStyle*>(QApplication::style()), nullptr);
    testing::TempDir dir;
    scmConcentration state;
    testing::CountingRandom random{1};
    const FixedClock clock{OleDateFromLocal(2026, 12, 12, 12, 0, 0)};
    frmConcentration window(state, random, dir.Path(), clock);
    window.Form_Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.grab();

    EXPECT_TRUE(Loaded("libQt6Widgets")) << "the check reads the right list";
    EXPECT_FALSE(Loaded("libQt6PrintSupport"));
    EXPECT_FALSE(Loaded("/imageformats/"));
    EXPECT_FALSE(Loaded("/iconengines/"));
    EXPECT_FALSE(Loaded("libjpeg"));

    // The menu bar's extension button still gets the style's own arrow when it
    // is drawn.
    auto* extension = window.menuBar()->findChild<QToolButton*>();
    ASSERT_NE(extension, nullptr);
    EXPECT_FALSE(extension->icon().isNull());
    const QStyle* base = static_cast<ProgramStyle*>(QApplication::style())->baseStyle();
    const QImage expected =
        base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
    EXPECT_FALSE(expected.isNull());
    EXPECT_EQ(extension->icon().pixmap(16).toImage(), expected);

    // Printing loads the printing module, and with it Qt's printing library.
    const QString moduleDirectory = QStringLiteral(TALVO_PRINTING_MODULE_DIRECTORY);
    if (!QFileInfo::exists(moduleDirectory + QStringLiteral("/talvo-printing.so"))) {
        GTEST_SKIP() << "the printing module is not readable from here";
    }
    const std::unique_ptr<QPaintDevice> printer = DefaultPrinterFrom(moduleDirectory);
    EXPECT_TRUE(Loaded("talvo-printing.so"));
    EXPECT_TRUE(Loaded("libQt6PrintSupport"));
    window.close();
}

}  // namespace
}  // namespace talvo

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::unique_ptr<QApplication> app = talvo::StartApplication(argc, argv);
    if (!app) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
