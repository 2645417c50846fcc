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
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete", or empty when finished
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
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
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

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, EveryTextIsTranslatedAndKeepsWhatTheProgramNeeds) {
    const std::vector<Message> messages =
        ReadMessages(QStringLiteral(":/translation_sources/talvo_%1.ts").arg(GetParam()));
    ASSERT_GT(messages.size(), 250u) << "the file holds every text of the game";
    for (const Message& message : messages) {
        SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
        EXPECT_EQ(message.type, QString()) << "finished, and still used by the program";
        EXPECT_FALSE(message.translation.isEmpty());
        EXPECT_EQ(Markers(message.translation), Markers(message.source));
        EXPECT_EQ(AccessKeys(message.translation), AccessKeys(message.source));
        EXPECT_EQ(LeadingBlanks(message.translation), LeadingBlanks(message.source));
        EXPECT_EQ(message.translation.count(QLatin1Char('\n')) > 0,
                  message.source.count(QLatin1Char('\n')) > 0)
            << "a text of several lines stays one of several lines";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslationFile, ::testing::ValuesIn(kShippedLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace talvo
