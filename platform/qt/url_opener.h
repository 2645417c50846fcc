#pragma once

#include <QUrl>

#include <functional>

namespace talvo {

// Opens a web address in the user's default browser and tells whether the
// desktop took it. Windows hold one of these so that tests can put their own.
using UrlOpener = std::function<bool(const QUrl&)>;

// The desktop's URL handler (on Linux, xdg-open): false when no handler could
// be started for the address.
bool OpenInDefaultBrowser(const QUrl& url);

}  // namespace talvo
