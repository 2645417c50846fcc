// No English slips into a translated game: in every shipped language, every
// window of the tour shows no text that the same window shows in English,
// data aside (players' names, numbers, grid sizes, the program's name and
// web address). A text looked up under a context it was not translated in
// comes out in English, and this is where it shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextEdit>

#include <map>
#include <set>

#include "tests/support/qt/window_tour.h"
#include "ui/program_language.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

using Seen = std::map<QString, std::set<QString>>;  // texts by tour stop

// Words a language writes as English does: each is right there, and the
// translators' glossary says so.
const std::map<QString, QStringList>& SameAsEnglish() {
    static const std::map<QString, QStringList> same{
        {QStringLiteral("de"), {QStringLiteral("OK"), QStringLiteral("Name")}},
        {QStringLiteral("fr"),
         {QStringLiteral("OK"), QStringLiteral("Options"), QStringLiteral("OPTIONS"),
          QStringLiteral("Savant")}},
        {QStringLiteral("es"), {QStringLiteral("OK")}},
        {QStringLiteral("it"), {QStringLiteral("OK"), QStringLiteral("File")}},
        {QStringLiteral("pt_BR"), {QStringLiteral("OK")}},
        {QStringLiteral("nl"), {QStringLiteral("OK"), QStringLiteral("Help"), QStringLiteral("W")}},
        {QStringLiteral("pl"), {QStringLiteral("OK"), QStringLiteral("W")}},
        {QStringLiteral("ru"), {QStringLiteral("OK")}},
        {QStringLiteral("ja"), {QStringLiteral("OK")}},
        {QStringLiteral("zh_CN"), {QStringLiteral("OK")}},
    };
    return same;
}

// Data the game shows the same in every language, once the words the
// language shares with English are taken out: no letters left, a grid size,
// the program's web address, a player's name, or a name in the program
// notes' code ("intCardDeck()", "mintUnknownCardsLocation(1)   = 1").
bool IsData(QString text, const QStringList& sameWords) {
    static const QRegularExpression noLetters(QStringLiteral("^[^\\p{L}]*$"));
    static const QRegularExpression gridSize(QStringLiteral("^\\d+ X \\d+$"));
    static const QRegularExpression address(QStringLiteral("^(https?://)?[a-z.]+\\.[a-z]+/?$"));
    static const QRegularExpression code(
        QStringLiteral("^[a-z]{3,4}[A-Z][A-Za-z0-9]*(\\(-?\\w*\\))?(\\s*=\\s*\\d+)?$"));
    static const QStringList names{QStringLiteral("Anonymous 1"), QStringLiteral("Anonymous 2"),
                                   QStringLiteral("Computer"), QStringLiteral("Ann")};
    text.remove(QLatin1Char('&'));
    if (names.contains(text) || gridSize.match(text).hasMatch() || address.match(text).hasMatch() ||
        code.match(text).hasMatch()) {
        return true;
    }
    text.remove(QStringLiteral("Talvo Concentration")).remove(QStringLiteral("Concentration"));
    for (const QString& word : sameWords) {
        text.remove(
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word))));
    }
    return noLetters.match(text).hasMatch();
}

class NoEnglish : public testing::WindowTour, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {}  // each tour starts its own window
    void TearDown() override {
        WindowTour::TearDown();
        window.reset();
        InstallLanguage(QString());
    }

    Seen TourIn(const QString& language, const std::filesystem::path& folder) {
        EXPECT_TRUE(InstallLanguage(language));
        state = scmConcentration{};
        StartWindowIn(folder);
        Seen seen;
        TourEveryWindow(
            [&seen](const QString& stop, QWidget& shown) { Collect(shown, seen[stop]); });
        window->close();
        window.reset();
        return seen;
    }

    static void Add(const QString& text, std::set<QString>& texts) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty()) {
                texts.insert(trimmed);
            }
        }
    }

    // What a player reads or hears in one window: its title, its controls'
    // texts and tool tips, its menus' commands, and what a screen reader
    // says of each control.
    static void Collect(QWidget& shown, std::set<QString>& texts) {
        Add(shown.windowTitle(), texts);
        QList<QWidget*> widgets = shown.findChildren<QWidget*>();
        widgets.prepend(&shown);
        for (QWidget* widget : widgets) {
            if (widget != &shown && !widget->isVisibleTo(&shown)) {
                continue;
            }
            Add(widget->toolTip(), texts);
            if (const auto* label = qobject_cast<VbLabel*>(widget)) {
                Add(label->caption(), texts);
            } else if (const auto* text = qobject_cast<QLabel*>(widget)) {
                Add(text->text(), texts);
            } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
                Add(button->text(), texts);
            } else if (const auto* frame = qobject_cast<QGroupBox*>(widget)) {
                Add(frame->title(), texts);
            } else if (const auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                Add(plain->toPlainText(), texts);
            } else if (const auto* rich = qobject_cast<QTextEdit*>(widget)) {
                Add(rich->toPlainText(), texts);
            } else if (const auto* bar = qobject_cast<QStatusBar*>(widget)) {
                Add(bar->currentMessage(), texts);
            }
            for (const QAction* action : widget->actions()) {
                Add(action->text(), texts);
                Add(action->toolTip() == action->text() ? QString() : action->toolTip(), texts);
            }
            if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget)) {
                Add(spoken->text(QAccessible::Name), texts);
                Add(spoken->text(QAccessible::Description), texts);
            }
        }
    }
};

TEST_P(NoEnglish, NoWindowShowsATextOfTheEnglishGame) {
    const QString language = QString::fromLatin1(GetParam());
    testing::TempDir englishFolder;
    testing::TempDir translatedFolder;
    const Seen english = TourIn(QString(), englishFolder.Path());
    const Seen translated = TourIn(language, translatedFolder.Path());
    ASSERT_GT(english.size(), 25u) << "the tour reaches every window";
    EXPECT_EQ(translated.size(), english.size());

    const auto sameEntry = SameAsEnglish().find(language);
    ASSERT_NE(sameEntry, SameAsEnglish().end())
        << "No list of the words " << language.toStdString()
        << " writes as English does: add one to SameAsEnglish() in tests/ui/test_no_english.cpp "
           "(OK alone, if the glossary in translations/README.md names no other)";
    const QStringList& same = sameEntry->second;
    QString left;
    for (const auto& [stop, texts] : translated) {
        const auto found = english.find(stop);
        ASSERT_NE(found, english.end()) << stop.toStdString();
        for (const QString& text : texts) {
            if (found->second.count(text) > 0 && !IsData(text, same)) {
                left += stop + QStringLiteral(": \"") + text + QStringLiteral("\"\n");
            }
        }
    }
    EXPECT_EQ(left.toStdString(), "") << "texts still in English";
}

INSTANTIATE_TEST_SUITE_P(Shipped, NoEnglish, ::testing::ValuesIn(kShippedLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace talvo
