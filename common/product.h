#pragma once
// The product's name as every window caption and box of vtmessenger, cfgrelay and
// vtlogviewer shows it, and the release they all carry.
#include <QString>

namespace Product
{
inline constexpr QLatin1String caption("Vantrell Messenger");
// "1.5.1": major "." minor "." revision.
inline const QString version =
    QStringLiteral("%1.%2.%3").arg(VT_VERSION_MAJOR).arg(VT_VERSION_MINOR).arg(VT_VERSION_PATCH);
} // namespace Product
