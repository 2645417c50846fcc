#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace talvo {

// The Help window's ten topics, as data: the label that selects each topic and
// the items its text is built from.

// What follows an item inside a topic's text: a blank line (two line breaks),
// or, for an item marked so, a single line break. Nothing follows the last item.
enum class After { BlankLine, OneBreak };

struct HelpItem {
    std::string_view text;  // one line; the text box wraps long ones
    After after = After::BlankLine;
};

struct HelpTopic {
    std::string_view label;    // the label's control name
    std::string_view caption;  // the label's caption
    int topTwips = 0;          // the label's top in the window
    std::string_view heading;
    std::span<const HelpItem> items;
};

// The topics top to bottom, as their labels stand in the window.
enum class HelpTopicId : std::size_t {
    Rules,
    Playing,
    Features,
    Options,
    GridSize,
    Statistics,
    ComputerMode,
    CheatMode,
    ModeInteractions,
    Programming,
};
inline constexpr std::size_t kHelpTopicCount = 10;

inline constexpr std::string_view kHelpLineBreak = "\n";

// The translation context of every help text: the captions and headings of the
// topics and their items are translated in it where they are shown.
inline constexpr std::string_view kHelpTopicsContext = "HelpTopics";

std::span<const HelpTopic, kHelpTopicCount> HelpTopics();
const HelpTopic& HelpTopicOf(HelpTopicId id);

// The text shown when the window loads, before any topic is chosen.
std::string HelpIntroText();

// A topic's text: the heading, two line breaks, then the items, each followed
// by the break it is marked with, except the last.
std::string HelpTopicText(const HelpTopic& topic);

}  // namespace talvo
