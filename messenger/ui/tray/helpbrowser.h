#pragma once
// The help window ("Help" in the Tools menu): the help page of the program folder when the
// office put one there, else the shipped one, in a browser made on first use.
#include <QCoreApplication>
#include <QString>

#include <memory>

class QTextBrowser;
class QWidget;

class HelpBrowser final
{
    Q_DECLARE_TR_FUNCTIONS(HelpBrowser)

public:
    // `programFolder` is where an office's own help page would be.
    explicit HelpBrowser(const QString &programFolder);
    ~HelpBrowser();

    // Shows the help page at its start, over `owner` (the window it was asked from) when
    // that is on the screen.
    void show(const QWidget *owner = nullptr);
    // The help window, nullptr until shown.
    QTextBrowser *window() const { return browser_.get(); }

private:
    QString folder_;
    std::unique_ptr<QTextBrowser> browser_;
};
