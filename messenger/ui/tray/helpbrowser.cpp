/*
 * Shows the help page in one text browser, built on the first call and kept for later ones. Each
 * call loads the page again, choosing a help file in the program folder first, then the shipped
 * data file, then the copy in the program's resources, and opens it at its first anchor over the
 * window that asked.
 */
#include "helpbrowser.h"

#include "common/shippeddata.h"
#include "common/ui/onscreen.h"
#include "messenger/ui/tray/trayresources.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace
{
const QString kHelpFile = QStringLiteral("QMhelp.html");
} // namespace

HelpBrowser::HelpBrowser(const QString &programFolder) : folder_(programFolder) {}

HelpBrowser::~HelpBrowser() = default;

void HelpBrowser::show(const QWidget *owner)
{
    TrayResources::init();
    if (!browser_) {
        browser_ = std::make_unique<QTextBrowser>();
        browser_->setObjectName(QStringLiteral("QMhelp"));
        browser_->setWindowTitle(tr("Vantrell Messenger Help"));
        browser_->setOpenExternalLinks(true);
        browser_->resize(560, 520);
    }
    // A help file put into the program folder by the office replaces the shipped one.
    QString local = QDir(folder_).filePath(kHelpFile);
    if (!QFileInfo(local).isFile())
        local = ShippedData::file(kHelpFile);
    // An empty path means no shipped file was found either, so the page built into the resources
    // is loaded.
    browser_->setSource(!local.isEmpty() ? QUrl::fromLocalFile(local)
                                         : QUrl(QStringLiteral("qrc:/resources/") + kHelpFile));
    browser_->scrollToAnchor(QStringLiteral("1"));
    browser_->showNormal();
    OnScreen::placeOver(browser_.get(), owner);
    browser_->raise();
    browser_->activateWindow();
}
