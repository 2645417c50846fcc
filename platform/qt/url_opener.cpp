/*
 * Passes the address to QDesktopServices::openUrl and returns its answer.
 */
#include "platform/qt/url_opener.h"

#include <QDesktopServices>

namespace talvo {

bool OpenInDefaultBrowser(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace talvo
