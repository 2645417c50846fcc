// The translation sources of every shipped language, as the build compiled
// them into this test: every text is translated and finished, and each
// translation keeps what the program relies on in its source text.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

#include "ui/program_language.h"

namespace talvo {
namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or a counting text's plural forms
    QString type;              // "unfinished", "vanished", "obsolete", or empty when finished
    bool counts = false;
};

std::vector<Message> ReadMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back(
                {context,
                 {},
                 {},
                 {},
                 xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!messages.back().counts) {
                messages.back().translations.append(xml.readElementText());
            }
        } else if (xml.name() == QLatin1String("numerusform") && !messages.empty()) {
            messages.back().translations.append(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The markers %1 ... %9 of a text, sorted: a translation may move them, but
// must keep each one exactly once.
QStringList Markers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
        found.append(match.captured());
    }
    found.sort();
    return found;
}

// The access keys of a caption: each '&' before a letter or digit ("&&" is an
// ampersand, and "Win, Loss & Tie" a tool tip's).
int AccessKeys(const QString& text) {
    static const QRegularExpression key(QStringLiteral("(?<!&)&[\\p{L}\\p{N}]"));
    return static_cast<int>(text.count(key));
}

// The blanks a line starts with: indented help lines line up their columns.
qsizetype LeadingBlanks(const QString& text) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' ')) {
        ++blanks;
    }
    return blanks;
}

// The players' names the game fixes: a translation that renamed one would
// tell the player about a name the game does not know ("Anonym 1", which it
// would even accept for a new player).
int FixedNames(const QString& text, const QString& name) {
    return static_cast<int>(text.count(name));
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, EveryTextIsTranslatedAndKeepsWhatTheProgramNeeds) {
    const std::vector<Message> messages =
        ReadMessages(QStringLiteral(":/translation_sources/talvo_%1.ts").arg(GetParam()));
    ASSERT_GT(messages.size(), 250u) << "the file holds every text of the game";
    for (const Message& message : messages) {
        SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
        EXPECT_EQ(message.type, QString()) << "finished, and still used by the program";
        ASSERT_FALSE(message.translations.isEmpty());
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.isEmpty());
            EXPECT_EQ(Markers(translation), Markers(message.source));
            EXPECT_EQ(AccessKeys(translation), AccessKeys(message.source));
            EXPECT_EQ(LeadingBlanks(translation), LeadingBlanks(message.source));
            EXPECT_EQ(translation.count(QLatin1Char('\n')) > 0,
                      message.source.count(QLatin1Char('\n')) > 0)
                << "a text of several lines stays one of several lines";
            for (const QString& name :
                 {QStringLiteral("Anonymous 1"), QStringLiteral("Anonymous 2"),
                  QStringLiteral("Anonymous %2")}) {
                EXPECT_EQ(FixedNames(translation, name), FixedNames(message.source, name))
                    << name.toStdString() << " is a player's name and stays as it is";
            }
            // "Computer" is also a word of the text; where the source quotes
            // it, it is the computer player's name.
            EXPECT_GE(FixedNames(translation, QStringLiteral("Computer")),
                      FixedNames(message.source, QStringLiteral("'Computer'")))
                << "'Computer' is a player's name and stays as it is";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslationFile, ::testing::ValuesIn(kShippedLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace talvo
