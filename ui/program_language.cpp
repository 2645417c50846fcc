#include "ui/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "core/translated_text.h"

// The game's translations are compiled into a resource file of this static
// library; naming it here keeps it in the program. English reads none of it.
static void RegisterTranslations() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    (void)registered;
}

namespace talvo {
namespace {

// The translators installed for the run; none while the game speaks English.
std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

// The rules' texts are translated by the same catalogue as the windows'.
std::string TranslateRulesText(std::string_view context, std::string_view source, int count) {
    const QByteArray contextBytes(context.data(), static_cast<qsizetype>(context.size()));
    const QByteArray sourceBytes(source.data(), static_cast<qsizetype>(source.size()));
    return QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData(), nullptr,
                                       count)
        .toStdString();
}

bool IsShipped(const QString& language) {
    for (const char* shipped : kShippedLanguages) {
        if (language == QLatin1String(shipped)) {
            return true;
        }
    }
    return false;
}

// Chinese written in traditional characters: by its script, or by the
// regions that write it.
bool IsTraditionalChinese(const QStringList& parts) {
    for (const QString& part : parts.mid(1)) {
        const QString upper = part.toUpper();
        if (upper == QLatin1String("HANT") || upper == QLatin1String("TW") ||
            upper == QLatin1String("HK") || upper == QLatin1String("MO")) {
            return true;
        }
    }
    return false;
}

// The catalogue that serves one desktop language ("pt-PT", "de_AT.UTF-8"),
// or an empty string.
QString CatalogueFor(const QString& entry) {
    QString tag = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = tag.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return {};
    }
    const QString language = parts.first().toLower();
    if (language == QLatin1String("zh") && IsTraditionalChinese(parts)) {
        return {};
    }
    for (const char* shipped : kShippedLanguages) {
        const QString name = QString::fromLatin1(shipped);
        if (name.section(QLatin1Char('_'), 0, 0) == language) {
            return name;
        }
    }
    return {};
}

// The locale that names the language of messages, as the C library reads it.
QString MessagesLocale(const LanguageEnvironment& environment) {
    for (const QString* value : {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!value->isEmpty()) {
            return *value;
        }
    }
    return {};
}

bool LoadProgramCatalogue(QTranslator& translator, const QString& language) {
    RegisterTranslations();
    return translator.load(QStringLiteral(":/translations/talvo_%1.qm").arg(language));
}

void RemoveInstalled() {
    for (std::unique_ptr<QTranslator>* translator : {&programTranslator, &qtTranslator}) {
        if (*translator != nullptr) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    SetTextTranslator(nullptr);
}

}  // namespace

QString ChooseProgramLanguage(const QStringList& uiLanguages) {
    bool traditionalChinese = false;
    for (const QString& entry : uiLanguages) {
        // "de-DE", "de_DE" and "de" all name German; "en-GB" names English.
        const QString language =
            entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en")) {
            return {};
        }
        const QString catalogue = CatalogueFor(entry);
        if (catalogue.isEmpty()) {
            // Chinese without a catalogue is written in traditional characters.
            traditionalChinese = traditionalChinese || language == QLatin1String("zh");
            continue;
        }
        // Newer Qt lists a desktop language shortened as well ("zh-Hant-TW",
        // "zh-Hant", "zh"): a bare "zh" after traditional Chinese is that
        // language shortened, not a wish for simplified characters.
        if (traditionalChinese && entry.compare(QLatin1String("zh"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        return catalogue;
    }
    return {};
}

LanguageEnvironment LanguageEnvironmentOfThisProcess() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QStringList DesktopUiLanguages(const LanguageEnvironment& environment) {
    const QString locale = MessagesLocale(environment);
    if (locale.isEmpty() || locale == QLatin1String("C") ||
        locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX")) {
        return {};
    }
    QStringList languages = environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    languages.append(locale);
    return languages;
}

QLocale ProgramLocaleFor(const QString& language) {
    const QLocale wanted(language.isEmpty() ? QStringLiteral("en") : language);
    const QLocale system = QLocale::system();
    return system.language() == wanted.language() ? system : wanted;
}

QLocale ProgramLocale() {
    return QLocale();
}

bool InstallLanguage(const QString& language) {
    RemoveInstalled();
    QLocale::setDefault(ProgramLocaleFor(IsShipped(language) ? language : QString()));
    if (!IsShipped(language)) {
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    if (!LoadProgramCatalogue(*program, language)) {
        QLocale::setDefault(ProgramLocaleFor({}));
        return false;
    }
    QCoreApplication::installTranslator(program.get());
    programTranslator = std::move(program);
    SetTextTranslator(&TranslateRulesText);
    // Qt's own texts, from the Qt translations of the system; without them the
    // game's texts are still translated.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1.qm").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator = std::move(qt);
    }
    return true;
}

QString StartUpText(const char* context, const char* source) {
    const QString language =
        ChooseProgramLanguage(DesktopUiLanguages(LanguageEnvironmentOfThisProcess()));
    QTranslator translator;
    if (IsShipped(language) && LoadProgramCatalogue(translator, language)) {
        const QString translation = translator.translate(context, source);
        if (!translation.isEmpty()) {
            return translation;
        }
    }
    return QString::fromUtf8(source);
}

QString InstallProgramLanguage() {
    const QString language =
        ChooseProgramLanguage(DesktopUiLanguages(LanguageEnvironmentOfThisProcess()));
    if (language.isEmpty()) {
        QLocale::setDefault(ProgramLocaleFor({}));
        return {};
    }
    return InstallLanguage(language) ? language : QString();
}

}  // namespace talvo
