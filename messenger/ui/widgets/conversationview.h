#pragma once
// Puts a conversation into a text area: always as plain text (what comes from the network is
// never markup), with the speaker colours, and with the program's CR LF line ends turned into
// the single line breaks the area counts.
#include "messenger/records/conversationcolour.h"

#include <QList>
#include <QString>

class QTextEdit;

namespace ConversationView
{
// Shows `text` in `area`, coloured by `runs` (positions in `text` as given), with the caret
// at the end.
void show(QTextEdit *area, const QString &text, const QList<ConversationColour::Run> &runs);
} // namespace ConversationView
