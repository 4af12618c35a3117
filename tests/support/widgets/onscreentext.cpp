/*
 * Turns captions and label text into what a person reads on screen, without shortcut marks or
 * markup.
 */
#include "onscreentext.h"

#include <QLabel>
#include <QTextDocument>

QString OnScreenText::caption(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The ampersand drops and the next character stays, so "A&&B" gives "A&B"; a trailing
        // ampersand stays as written.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

QString OnScreenText::label(const QLabel *label)
{
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    return label->text();
}
