// Pictures of every window of the tour in one language, for translators and
// reviewers to read: TALVO_SHOTS_LANGUAGE names the language ("de", empty for
// English), TALVO_SHOTS_FOLDER the folder the PNG files go to, one per stop,
// numbered in the tour's order. Without a folder the pictures go to a
// scratch folder and are only checked to be drawn.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "platform/qt/program_style.h"
#include "tests/support/qt/window_tour.h"
#include "ui/look/designed_palette.h"
#include "ui/program_language.h"

namespace talvo {
namespace {

class WindowShots : public testing::WindowTour {
protected:
    // The windows as the game draws them: its style and its colours.
    void SetUp() override {
        if (qobject_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
            QApplication::setStyle(new ProgramStyle);
        }
        UseDesignedPalette();
        WindowTour::SetUp();
    }
    void TearDown() override {
        WindowTour::TearDown();
        window.reset();
        InstallLanguage(QString());
    }
};

TEST_F(WindowShots, EveryStopOfTheTourIsDrawn) {
    ASSERT_TRUE(InstallLanguage(qEnvironmentVariable("TALVO_SHOTS_LANGUAGE")));
    window.reset();
    state = scmConcentration{};
    StartWindow();
    testing::TempDir scratch;
    const QString folder = qEnvironmentVariableIsEmpty("TALVO_SHOTS_FOLDER")
                               ? QString::fromStdString(scratch.Path().string())
                               : qEnvironmentVariable("TALVO_SHOTS_FOLDER");
    ASSERT_TRUE(QDir().mkpath(folder));
    int number = 0;
    TourEveryWindow([&](const QString& stop, QWidget& shown) {
        const QImage picture = shown.grab().toImage();
        EXPECT_FALSE(picture.isNull()) << stop.toStdString();
        EXPECT_GT(picture.width(), 50) << stop.toStdString();
        QString name = stop;
        name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(':'), QString());
        const QString path = QStringLiteral("%1/%2 %3.png")
                                 .arg(folder)
                                 .arg(++number, 2, 10, QLatin1Char('0'))
                                 .arg(name);
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    });
    EXPECT_GT(number, 25);
}

}  // namespace
}  // namespace talvo
