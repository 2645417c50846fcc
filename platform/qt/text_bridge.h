#pragma once

#include <QString>

#include <string>

namespace talvo {

// A text of the rules (UTF-8) as the windows show it.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace talvo
