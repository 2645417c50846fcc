/*
 * Routes each shown text through one translator pointer that the whole program shares.
 * SetTextTranslator replaces it, and the two-argument TranslatedText forwards with count -1. The
 * source comes back whenever no translator is installed or it answers with an empty string.
 * FillText fills %1 to %9 in one left-to-right copy.
 */
#include "core/translated_text.h"

#include <vector>

namespace talvo {
namespace {

TextTranslator installedTranslator = nullptr;

}  // namespace

void SetTextTranslator(TextTranslator translator) {
    installedTranslator = translator;
}

std::string TranslatedText(std::string_view context, std::string_view source) {
    return TranslatedText(context, source, nullptr, -1);
}

std::string TranslatedText(std::string_view context, std::string_view source,
                           const char* /*disambiguation*/, int count) {
    if (installedTranslator != nullptr) {
        std::string translation = installedTranslator(context, source, count);
        if (!translation.empty()) {
            return translation;
        }
    }
    return std::string(source);
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only %1 to %9 are markers, so "%0", "%a" and a final "%" copy through; "%1 won %2" with
        // {"Ann", "3"} gives "Ann won 3".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                filled += values[index];
                // Skips the digit. An index beyond the arguments falls through, so the marker is
                // copied one character at a time.
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace talvo
