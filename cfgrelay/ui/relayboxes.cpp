/*
 * Information and Yes/No boxes go through the shared prompter, and the OK/Cancel box goes directly
 * to QMessageBox.
 */
#include "relayboxes.h"

#include "common/product.h"

#include <QMessageBox>

// Both parents must move together: parent_ serves only okCancel, and the shared prompter serves
// the other two boxes.
void RelayBoxes::setParent(QWidget *parent)
{
    parent_ = parent;
    boxes_.setParent(parent);
}

void RelayBoxes::message(const QString &text)
{
    boxes_.message(text, Product::caption);
}

bool RelayBoxes::yesNo(const QString &text)
{
    return boxes_.question(text, Product::caption, false) == Prompter::Answer::Yes;
}

bool RelayBoxes::okCancel(const QString &text)
{
    return QMessageBox::warning(parent_, Product::caption, text,
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}
