/*
 * Shows the utility's three boxes as modal message boxes over the parent widget with
 * Relay::caption(). yesNo and okCancel turn the pressed button into a bool.
 */
#include "messageboxprompter.h"

#include "cfgrelay/relay.h"

#include <QMessageBox>

void MessageBoxPrompter::message(const QString &text)
{
    QMessageBox::information(parent_, Relay::caption(), text);
}

bool MessageBoxPrompter::yesNo(const QString &text)
{
    return QMessageBox::question(parent_, Relay::caption(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxPrompter::okCancel(const QString &text)
{
    // Any button but Ok, the escape button included, gives false.
    return QMessageBox::warning(parent_, Relay::caption(), text,
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}
