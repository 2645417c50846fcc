// The language the game speaks, as the desktop's environment asks for it: a
// table of environments (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and the language
// chosen in each, shown by the main window; and, where CTest runs the program
// in such an environment and names the language it expects
// (TALVO_EXPECTED_LANGUAGE), the choice this process makes from its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <map>

#include "core/translated_text.h"
#include "platform/std/ole_date.h"
#include "tests/support/fakes.h"
#include "tests/support/qt/activate_window.h"
#include "tests/support/qt/modal_answer.h"
#include "tests/support/temp_dir.h"
#include "ui/frm_concentration.h"
#include "ui/program_language.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

// What the main window and the exit question show in each language; the
// Cancel button and the name of the Ctrl key are Qt's own texts.
struct Shown {
    QStringList menuTitles;
    QString exitItem;
    QString optionsShortcut;
    QString exitTitle;
    QString exitText;
    QString cancelButton;
    QString ruleText;  // a text of the rules: the turn line before the first deal
};

const std::map<QString, Shown>& ShownByLanguage() {
    static const std::map<QString, Shown> shown{
        {QStringLiteral("en"),
         {{QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Help")},
          QStringLiteral("E&xit"),
          QStringLiteral("Ctrl+O"),
          QStringLiteral("Quit Concentration?"),
          QStringLiteral(" Do you really want to quit Concentration?     "),
          QStringLiteral("Cancel"),
          QStringLiteral("Please select File...New Game (F5)")}},
        {QStringLiteral("de"),
         {{QStringLiteral("&Datei"), QStringLiteral("&Ansicht"), QStringLiteral("&Hilfe")},
          QStringLiteral("&Beenden"),
          QStringLiteral("Strg+O"),
          QStringLiteral("Concentration beenden?"),
          QStringLiteral(" Concentration wirklich beenden?     "),
          QStringLiteral("Abbrechen"),
          QStringLiteral("Wähle Datei...Neues Spiel (F5)")}},
        {QStringLiteral("fr"),
         {{QStringLiteral("&Fichier"), QStringLiteral("&Affichage"), QStringLiteral("A&ide")},
          QStringLiteral("&Quitter"),
          QStringLiteral("Ctrl+O"),
          QStringLiteral("Quitter Concentration\u202f?"),
          QStringLiteral(" Voulez-vous vraiment quitter Concentration\u202f?     "),
          QStringLiteral("Annuler"),
          QStringLiteral("Ouvrez Fichier...Nouvelle partie (F5)")}},
        {QStringLiteral("es"),
         {{QStringLiteral("&Archivo"), QStringLiteral("&Ver"), QStringLiteral("Ay&uda")},
          QStringLiteral("&Salir"),
          QStringLiteral("Control+O"),
          QStringLiteral("¿Salir de Concentration?"),
          QStringLiteral(" ¿Seguro que quieres salir de Concentration?     "),
          QStringLiteral("Cancelar"),
          QStringLiteral("Elige Archivo...Nueva partida (F5)")}},
        {QStringLiteral("pt_BR"),
         {{QStringLiteral("&Arquivo"), QStringLiteral("&Exibir"), QStringLiteral("Aj&uda")},
          QStringLiteral("Sai&r"),
          QStringLiteral("Ctrl+O"),
          QStringLiteral("Sair do Concentration?"),
          QStringLiteral(" Deseja mesmo sair do Concentration?     "),
          QStringLiteral("Cancelar"),
          QStringLiteral("Escolha Arquivo...Nova partida (F5)")}},
        {QStringLiteral("ja"),
         {{QStringLiteral("ファイル(&F)"), QStringLiteral("表示(&V)"),
           QStringLiteral("ヘルプ(&H)")},
          QStringLiteral("終了(&X)"),
          QStringLiteral("Ctrl+O"),
          QStringLiteral("Concentration の終了"),
          QStringLiteral(" Concentration を終了しますか？     "),
          QStringLiteral("キャンセル"),
          QStringLiteral("ファイル→新しいゲーム (F5) を選択")}},
        {QStringLiteral("zh_CN"),
         {{QStringLiteral("文件(&F)"), QStringLiteral("查看(&V)"), QStringLiteral("帮助(&H)")},
          QStringLiteral("退出(&X)"),
          QStringLiteral("Ctrl+O"),
          QStringLiteral("退出 Concentration？"),
          QStringLiteral(" 确定要退出 Concentration 吗？     "),
          QStringLiteral("取消"),
          QStringLiteral("请选择“文件”>“新游戏...”（F5）")}},
    };
    return shown;
}

// The desktop's languages as Qt lists them: older Qt gives each language as
// it is set, newer Qt (6.9 and later) adds each one shortened ("zh-Hant-TW",
// "zh-TW", "zh-Hant", "zh").
TEST(DesktopLanguage, TheFirstShippedLanguageOfTheListIsChosen) {
    const struct {
        QStringList uiLanguages;
        QString chosen;  // empty: English
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"sv-SE", "sv", "es-ES", "es"}, "es"},
        {{"en-GB", "en", "de"}, ""},
        {{"pt-PT", "pt"}, "pt_BR"},
        {{"zh-Hans-CN", "zh-CN", "zh-Hans", "zh"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh-TW"}, ""},
        {{"zh-Hant-TW", "zh-TW", "zh-Hant", "zh"}, ""},
        {{"zh-Hant-HK", "zh-HK", "zh-Hant", "zh", "ja-JP", "ja"}, "ja"},
        {{"zh-Hant-TW", "zh-Hant", "zh", "zh-CN"}, "zh_CN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseProgramLanguage(c.uiLanguages), c.chosen)
            << c.uiLanguages.join(QLatin1Char(',')).toStdString();
    }
}

// The main window in `language` ("en" for English) shows that language's
// texts, the rules' and Qt's own among them.
void ExpectWindowIn(const QString& language) {
    const auto found = ShownByLanguage().find(language);
    ASSERT_NE(found, ShownByLanguage().end()) << language.toStdString();
    const Shown& shown = found->second;

    testing::TempDir dir;
    scmConcentration state;
    testing::CountingRandom random{1};
    const FixedClock clock{OleDateFromLocal(2026, 12, 12, 12, 0, 0)};
    frmConcentration window(state, random, dir.Path(), clock);
    window.Form_Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QStringList titles;
    for (const QAction* title : window.menuBar()->actions()) {
        titles.append(title->text());
    }
    EXPECT_EQ(titles, shown.menuTitles);
    EXPECT_EQ(window.menuAction(QStringLiteral("mnuFileExit"))->text(), shown.exitItem);
    EXPECT_EQ(window.menuAction(QStringLiteral("mnuFileOptions"))
                  ->shortcut()
                  .toString(QKeySequence::NativeText),
              shown.optionsShortcut);
    EXPECT_EQ(window.labelNamed(QStringLiteral("lblPlayerTurn"))->caption(), shown.ruleText);

    // Esc asks the exit question; Cancel keeps the game.
    const auto scope = std::make_unique<QObject>();
    QString title, text, cancel;
    testing::WhenModalOpens(scope.get(), [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        cancel = box->button(QMessageBox::Cancel)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    ASSERT_TRUE(testing::ActivateWindow(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(title, shown.exitTitle);
    EXPECT_EQ(text, shown.exitText);
    EXPECT_EQ(cancel, shown.cancelButton);
    EXPECT_TRUE(window.isVisible());
}

// LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG; a language the game
// does not ship is passed over; under the C or POSIX locale LANGUAGE is not
// read, as with gettext.
TEST(DesktopLanguage, TheEnvironmentChoosesAsGettextDoes) {
    const struct {
        LanguageEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QString spoken;
    } cases[] = {
        {{"de", "", "", "de_DE.UTF-8"}, "de"},
        {{"fr_FR:de", "", "", "fr_FR.UTF-8"}, "fr"},
        {{"sv:es", "", "", "sv_SE.UTF-8"}, "es"},
        {{"", "", "", "de_AT.UTF-8"}, "de"},
        {{"de", "", "fr_FR.UTF-8", "C"}, "de"},
        {{"en_GB:de", "", "", "de_DE.UTF-8"}, "en"},
        {{"", "", "", "C"}, "en"},
        {{"", "C", "", "fr_FR.UTF-8"}, "en"},
        {{"sv", "", "", "sv_SE.UTF-8"}, "en"},
        {{"de", "", "", "C"}, "en"},
        {{"de", "POSIX", "", "de_DE.UTF-8"}, "en"},
        {{"de", "", "", ""}, "en"},
        {{"de", "", "", "C.UTF-8"}, "en"},
        {{"", "", "", "pt_PT.UTF-8"}, "pt_BR"},
        {{"pt:es", "", "", "es_ES.UTF-8"}, "pt_BR"},
        {{"ja", "", "", "en_US.UTF-8"}, "ja"},
        {{"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {{"zh_TW", "", "", "zh_TW.UTF-8"}, "en"},
    };
    for (const auto& c : cases) {
        const LanguageEnvironment& e = c.environment;
        const std::string where = QStringLiteral("LANGUAGE=%1 LC_ALL=%2 LC_MESSAGES=%3 LANG=%4")
                                      .arg(e.language, e.lcAll, e.lcMessages, e.lang)
                                      .toStdString();
        const QString chosen = ChooseProgramLanguage(DesktopUiLanguages(e));
        EXPECT_EQ(chosen.isEmpty() ? QStringLiteral("en") : chosen, c.spoken) << where;
        ASSERT_TRUE(InstallLanguage(chosen)) << where;
        ExpectWindowIn(c.spoken);
    }
    InstallLanguage({});
}

TEST(DesktopLanguage, TheProcessEnvironmentChoosesTheLanguage) {
    const QString expected = qEnvironmentVariable("TALVO_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) {
        GTEST_SKIP() << "CTest runs this in an environment that names a language, with "
                        "TALVO_EXPECTED_LANGUAGE";
    }
    const QString installed = InstallProgramLanguage();
    EXPECT_EQ(installed.isEmpty() ? QStringLiteral("en") : installed, expected);
    ExpectWindowIn(expected);
    InstallLanguage({});
}

}  // namespace
}  // namespace talvo
