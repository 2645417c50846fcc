// Window tests on a screen scaled by QT_SCALE_FACTOR (2 unless set), with one
// QApplication, on Qt's offscreen platform unless another is named. The
// offscreen screen is as large as a laptop's HiDPI screen (2560 x 1600 device
// pixels), so that the main window fits on it at every scale, as on a player's
// screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char** argv) {
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        if (screens.open()) {
            screens.write(R"({"screens": [{"name": "HiDPI", "x": 0, "y": 0,)"
                          R"( "width": 2560, "height": 1600}]})");
            screens.flush();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        qputenv("QT_SCALE_FACTOR", "2");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
