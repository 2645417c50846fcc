// Every window in English and in each language the game ships: each caption,
// label and button text fits the control it stands in at its designed size and
// font, access keys stay unique within each window, and the data files are
// the same whatever the language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "core/result_popups.h"
#include "core/skill_table.h"
#include "core/statistics_table.h"
#include "core/translated_text.h"
#include "platform/qt/fonts.h"
#include "platform/qt/program_style.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_about.h"
#include "ui/frm_help.h"
#include "ui/frm_options.h"
#include "ui/frm_statistics.h"
#include "ui/program_language.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/name_combo_box.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;
using testing::WindowFixture;

QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

std::string Describe(const QWidget& control, const QString& text) {
    const QWidget* window = control.window();
    return (window->objectName() + QLatin1Char('.') + control.objectName() +
            QStringLiteral(": \"") + text + QLatin1Char('"'))
        .toStdString();
}

// The width of the letters' ink of the widest line of a text.
int InkWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.tightBoundingRect(line).width());
    }
    return widest;
}

// What does not fit in one window, one line per control.
class FitReport {
public:
    void Check(const QWidget& window) {
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (control->size().isEmpty()) {
                continue;  // drawn nowhere: there for screen readers only
            }
            if (const auto* label = qobject_cast<const VbLabel*>(control)) {
                CheckLabel(*label);
            } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
                CheckRadio(*radio);
            } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
                CheckButton(*button);
            } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
                CheckFrame(*frame);
            } else if (const auto* text = qobject_cast<const QLabel*>(control)) {
                CheckWrappedText(*text);
            }
        }
    }

    // A caption drawn in a label as the label draws it.
    void CheckCaption(const VbLabel& label, const QString& caption) {
        const QRect room = label.textRect();
        const bool wraps = (label.textFlags() & Qt::TextWordWrap) != 0;
        const QRect needed = label.fontMetrics().boundingRect(room, label.textFlags(), caption);
        // A line that does not wrap is clipped where its letters' ink crosses
        // the label's edge; wrapped lines must stay within their width.
        const int width = wraps ? needed.width() : InkWidth(label.fontMetrics(), caption);
        if (width > room.width()) {
            Add(label, caption,
                "is " + std::to_string(width) + " px wide in " + std::to_string(room.width()));
        }
        // A wrapped caption must not run out of the bottom either; a label that
        // grows with its text has no height of its own.
        if (wraps && !label.growsWithText() && needed.height() > room.height()) {
            Add(label, caption,
                "is " + std::to_string(needed.height()) + " px high in " +
                    std::to_string(room.height()));
        }
    }

    void Add(const QWidget& control, const QString& text, const std::string& what) {
        problems_ += Describe(control, text) + " " + what + "\n";
    }
    const std::string& Problems() const { return problems_; }

private:
    void CheckLabel(const VbLabel& label) {
        if (!label.caption().isEmpty()) {
            CheckCaption(label, label.caption());
        }
    }

    void CheckRadio(const QRadioButton& radio) {
        QStyleOptionButton option;
        option.initFrom(&radio);
        option.text = radio.text();
        const QRect room =
            radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio);
        const QRect ink = radio.fontMetrics().tightBoundingRect(Plain(radio.text()));
        const int needed = std::max(0, ink.left()) + ink.width();
        if (needed > room.width()) {
            Add(radio, radio.text(),
                "is " + std::to_string(needed) + " px wide in " + std::to_string(room.width()));
        }
    }

    void CheckButton(const QPushButton& button) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect room =
            button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const int needed = button.fontMetrics().horizontalAdvance(Plain(button.text()));
        if (needed > room.width()) {
            Add(button, button.text(),
                "is " + std::to_string(needed) + " px wide in " + std::to_string(room.width()));
        }
    }

    void CheckFrame(const QGroupBox& frame) {
        QStyleOptionGroupBox option;
        option.initFrom(&frame);
        option.text = frame.title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame.alignment();
        const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, &frame);
        // The title stands on the frame's top line, as far from its right end
        // as from its left.
        const int needed = frame.fontMetrics().horizontalAdvance(Plain(frame.title()));
        const int room = frame.width() - 2 * label.left();
        if (needed > room) {
            Add(frame, frame.title(),
                "is " + std::to_string(needed) + " px wide in " + std::to_string(room));
        }
    }

    void CheckWrappedText(const QLabel& label) {
        if (label.text().isEmpty()) {
            return;
        }
        const QRect room = label.contentsRect();
        const QRect needed = label.fontMetrics().boundingRect(
            room, static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            Add(label, label.text(),
                "needs " + std::to_string(needed.width()) + " x " +
                    std::to_string(needed.height()) + " px in " + std::to_string(room.width()) +
                    " x " + std::to_string(room.height()));
        }
    }

    std::string problems_;
};

// The letters after '&' in the captions of one window's buttons, and the
// captions that share one.
std::string AccessKeyClashes(const std::vector<QString>& captions) {
    std::map<QChar, QStringList> byKey;
    for (const QString& caption : captions) {
        const auto amp = caption.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < caption.size()) {
            byKey[caption.at(amp + 1).toLower()].append(caption);
        }
    }
    std::string clashes;
    for (const auto& [key, shared] : byKey) {
        if (shared.size() > 1) {
            clashes += shared.join(QStringLiteral(" / ")).toStdString() + "\n";
        }
    }
    return clashes;
}

std::vector<QString> ButtonCaptions(const QWidget& window) {
    std::vector<QString> captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        captions.push_back(button->text());
    }
    return captions;
}

std::vector<QString> MenuCaptions(const QList<QAction*>& actions) {
    std::vector<QString> captions;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            captions.push_back(action->text());
        }
    }
    return captions;
}

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game in one language: "en" is the game's own English.
class Languages : public WindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The texts are measured as the game draws them, in its own style.
        if (qobject_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
            QApplication::setStyle(new ProgramStyle);
        }
        UseLanguage(GetParam());
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        window.reset();
        UseLanguage("en");
    }

    static void UseLanguage(const char* language) {
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(language) == QLatin1String("en")
                                        ? QString()
                                        : QString::fromLatin1(language)));
    }
};

TEST_P(Languages, EveryTextFitsItsControlInEveryWindow) {
    FitReport report;
    report.Check(*window);
    // The skill levels under player 2's name, each as a computer deal shows it.
    const VbLabel* skill = window->labelNamed(QStringLiteral("lblSkillLevel"));
    ASSERT_NE(skill, nullptr);
    for (int level = 1; level <= 5; ++level) {
        report.CheckCaption(*skill, QString::fromStdString(TranslatedText(
                                        "SkillLevel", SkillLevelFor(level)->caption)));
    }

    frmNewGame newGame(state, window->records(), window.get());
    report.Check(newGame);
    frmOptions options(window->records(), window.get());
    report.Check(options);
    frmAbout about(*window, [](const QUrl&) { return true; });
    report.Check(about);
    frmHelp help(state, *window);
    report.Check(help);

    // The Statistics window in both its layouts, and its table's headings,
    // each of which must end before the next one starts.
    auto* statistics = new frmStatistics(state, window->records(), *window, {}, {});
    report.Check(*statistics);
    StatisticsTable table;
    table.ReadRecords(window->records());
    const TableLine headings = table.Lines([](double) { return std::string(); })[1];
    const QFontMetrics metrics(statistics->font());
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const int start = (headings[i].column - 1) * frmStatistics::kColumnWidth;
        const int end = i + 1 < headings.size()
                            ? (headings[i + 1].column - 1) * frmStatistics::kColumnWidth -
                                  metrics.horizontalAdvance(QLatin1Char(' '))
                            : statistics->width();
        const QString text = QString::fromStdString(headings[i].text);
        if (start + metrics.horizontalAdvance(text) > end) {
            report.Add(*statistics, text, "runs into the next column");
        }
    }
    statistics->ShowNoticeLayout();
    report.Check(*statistics);
    statistics->close();

    // The pop-ups, with the longest fixed name and two-digit counts.
    state.gstrPlayerName = {"Anonymous 2", "Anonymous 1"};
    state.gintWinMatches = 17;
    state.gintTieMatches = 16;
    for (const ResultPopup popup :
         {ResultPopup::MatchYes, ResultPopup::MatchNo, ResultPopup::Winner, ResultPopup::Tie,
          ResultPopup::EmptyGrid}) {
        ResultPopupDialog* dialog = window->popupDialog(popup);
        report.Check(*dialog);
        report.CheckCaption(*dialog->messageLabel(),
                            QString::fromStdString(ResultPopupMessage(popup, state).text));
    }
    EXPECT_EQ(report.Problems(), "");
}

TEST_P(Languages, AccessKeysAreUniqueWithinEachWindow) {
    frmNewGame newGame(state, window->records(), window.get());
    frmOptions options(window->records(), window.get());
    frmAbout about(*window, [](const QUrl&) { return true; });
    frmHelp help(state, *window);
    auto* statistics = new frmStatistics(state, window->records(), *window, {}, {});
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{
             &newGame, &options, &about, &help, statistics,
             window->popupDialog(ResultPopup::Winner), window->popupDialog(ResultPopup::Tie)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(AccessKeyClashes(ButtonCaptions(*dialog)), "");
    }
    statistics->close();

    EXPECT_EQ(AccessKeyClashes(MenuCaptions(window->menuBar()->actions())), "");
    for (const QAction* title : window->menuBar()->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        ASSERT_NE(title->menu(), nullptr);
        EXPECT_EQ(AccessKeyClashes(MenuCaptions(title->menu()->actions())), "");
    }
    EXPECT_EQ(AccessKeyClashes(MenuCaptions(window->popupMenu()->actions())), "");
}

// English, then every shipped language.
std::vector<const char*> EnglishAndShippedLanguages() {
    std::vector<const char*> languages{"en"};
    languages.insert(languages.end(), kShippedLanguages.begin(), kShippedLanguages.end());
    return languages;
}

INSTANTIATE_TEST_SUITE_P(EnglishAndShipped, Languages,
                         ::testing::ValuesIn(EnglishAndShippedLanguages()),
                         [](const auto& info) { return std::string(info.param); });

// A pop-up that counts matches says them in the plural form the player's
// language uses for that count.
TEST(CountingPopUps, SayTheMatchesInTheLanguagesPluralForm) {
    const struct {
        const char* language;  // empty: English
        ResultPopup popup;
        int count;
        const char* text;
    } cases[] = {
        {"", ResultPopup::Tie, 2, "It's a tie, with 2 matches each."},
        {"", ResultPopup::Winner, 3, "Ann, you win with 3 matches!"},
        {"de", ResultPopup::Tie, 4, "Unentschieden mit je 4 Treffern."},
        {"de", ResultPopup::Winner, 5, "Ann, du gewinnst mit 5 Treffern!"},
        {"ru", ResultPopup::Tie, 2, "Ничья: у каждого по 2 пары."},
        {"ru", ResultPopup::Tie, 6, "Ничья: у каждого по 6 пар."},
        {"ru", ResultPopup::Tie, 16, "Ничья: у каждого по 16 пар."},
        {"ru", ResultPopup::Winner, 3, "Ann, победа! У тебя 3 пары!"},
        {"ru", ResultPopup::Winner, 13, "Ann, победа! У тебя 13 пар!"},
        {"pl", ResultPopup::Tie, 4, "Remis: każdy ma po 4 trafienia."},
        {"pl", ResultPopup::Tie, 12, "Remis: każdy ma po 12 trafień."},
        {"pl", ResultPopup::Winner, 3, "Ann, wygrywasz – masz 3 trafienia!"},
        {"pl", ResultPopup::Winner, 17, "Ann, wygrywasz – masz 17 trafień!"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(c.language)));
        scmConcentration state;
        state.gstrPlayerName[kSlotPlayer1] = "Ann";
        state.gblnPlayer1 = true;
        // A win takes one match more than a tie, as on every grid.
        const bool tie = c.popup == ResultPopup::Tie;
        state.gintTieMatches = tie ? c.count : c.count - 1;
        state.gintWinMatches = tie ? c.count + 1 : c.count;
        EXPECT_EQ(ResultPopupMessage(c.popup, state).text, c.text) << c.language << " " << c.count;
    }
    InstallLanguage(QString());
}

// Records and settings written while the game speaks German, and the same
// game played in English.
class DataInAnyLanguage : public WindowFixture {
protected:
    // Each game starts its own window in its own folder.
    void SetUp() override {}
    void TearDown() override {
        WindowFixture::TearDown();
        window.reset();
        InstallLanguage(QString());
    }

    // New Game for two people on 3 x 3, player 1 typed in, player 1 wins;
    // then Options stores Human vs. Human, 8 X 8, Savant; then the window
    // closes. Gives the bytes of the records and settings files.
    std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> PlayIn(const QString& language,
                                                                           const fs::path& folder) {
        EXPECT_TRUE(InstallLanguage(language));
        state = scmConcentration{};
        StartWindowIn(folder);
        EXPECT_TRUE(testing::ActivateWindow(window.get()));
        WhenModalOpens([](QWidget* modal) {
            auto* dialog = qobject_cast<frmNewGame*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->options().optHumanHuman()->click();
            dialog->options().optCardsPerRow(3)->click();
            // Player 1 types a new name; player 2 keeps "Anonymous 2".
            QLineEdit* name = dialog->cboPlayer(kSlotPlayer1)->lineEdit();
            name->selectAll();
            name->insert(QStringLiteral("Zoë Müller"));
            dialog->cmdOK()->click();
        });
        window->mnuFileNewGame_Click();
        EXPECT_EQ(window->squareCount(), 8);
        const auto dealt = testing::Pairs(window->game());
        const int clicks[] = {dealt[0].first, dealt[0].second, dealt[1].first, dealt[2].first,
                              dealt[1].first, dealt[1].second, dealt[2].first, dealt[3].first,
                              dealt[2].first, dealt[2].second};
        for (std::size_t i = 0; i < std::size(clicks); ++i) {
            if (i % 2 == 1) {
                WhenModalOpens([](QWidget* popup) { QTest::keyClick(popup, Qt::Key_Escape); });
            }
            QTest::mouseClick(window->squareLabel(clicks[i]), Qt::LeftButton);
        }
        EXPECT_EQ(window->labelNamed(QStringLiteral("lblWinPlayer(1)"))->caption(),
                  QStringLiteral("1"));

        WhenModalOpens([](QWidget* modal) {
            auto* dialog = qobject_cast<frmOptions*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->options().optComputerSkillLevel(5)->click();
            dialog->options().optHumanHuman()->click();
            dialog->options().optCardsPerRow(8)->click();
            dialog->cmdOK()->click();
        });
        window->mnuFileOptions_Click();
        window->close();
        window.reset();
        return {FileBytes(folder / "PlayerRecords.dat"), FileBytes(folder / "DefaultSettings.dat")};
    }
};

TEST_F(DataInAnyLanguage, FilesWrittenInGermanAreTheSameBytesAndReadAlikeInEnglish) {
    testing::TempDir german;
    testing::TempDir english;
    const auto inGerman = PlayIn(QStringLiteral("de"), german.Path());
    const auto inEnglish = PlayIn(QString(), english.Path());
    EXPECT_EQ(inGerman.first, inEnglish.first) << "records";
    EXPECT_EQ(inGerman.second, inEnglish.second) << "settings";
    EXPECT_EQ(inGerman.second, (std::vector<std::uint8_t>{0x00, 0x00, 0x08, 0x00, 0x05, 0x00}));
    ASSERT_EQ(inGerman.first.size(), 4u * 29u);

    // The English game reads what the German one wrote: the settings as the
    // defaults, the names and totals as stored.
    state = scmConcentration{};
    StartWindowIn(german.Path());
    EXPECT_FALSE(state.gblnComputerMode);
    EXPECT_EQ(state.gintCardsPerRow, 8);
    EXPECT_EQ(state.gintSkillLevel, 5);
    StatisticsTable table;
    ASSERT_TRUE(table.ReadRecords(window->records()));
    std::set<std::string> names;
    for (int record = 1; record <= table.RecordCount(); ++record) {
        names.insert(table.Player(record).strName);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Anonymous 1    ", "Anonymous 2    ", "Computer       ",
                                            "Zoë Müller     "}));
    // (The anonymous players start again from zero at every start.)
    EXPECT_EQ(table.Player(4).intWin, 1);
}

}  // namespace
}  // namespace talvo
