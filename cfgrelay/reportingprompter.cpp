/*
 * Each box becomes a line through the shared silent prompter: questions default to No, and the
 * OK/Cancel box is reported, then answered Cancel.
 */
#include "reportingprompter.h"

#include "common/product.h"

void ReportingPrompter::message(const QString &text)
{
    silent_.message(text, Product::caption);
}

bool ReportingPrompter::yesNo(const QString &text)
{
    return silent_.question(text, Product::caption, false) == Prompter::Answer::Yes;
}

bool ReportingPrompter::okCancel(const QString &text)
{
    // The box is told as a message marked with its answer, and false means Cancel.
    silent_.message(text + QStringLiteral(" [Cancel]"), Product::caption);
    return false;
}
