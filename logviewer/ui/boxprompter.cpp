/*
 * Answers the Prompter's calls with modal QMessageBox dialogs over parent_, which may be null.
 */
#include "boxprompter.h"

#include <QMessageBox>

void BoxPrompter::message(const QString &text, const QString &title)
{
    QMessageBox::information(parent_, title, text);
}

Prompter::Answer BoxPrompter::question(const QString &text, const QString &title, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    // No is the default button, and any result other than Yes or Cancel counts as No.
    switch (QMessageBox::question(parent_, title, text, buttons, QMessageBox::No)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::No;
    }
}
