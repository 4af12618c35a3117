#pragma once
// A window's controls found by their objectName, for the window tests of every program. A
// control that is not there is null, with a warning that names it, so a test that fails on a
// renamed or missing control says which one.
#include <QObject>
#include <QString>

namespace Controls
{
// The control of type T named `objectName` inside `in`.
template <class T> T *child(const QObject *in, const QString &objectName)
{
    T *found = in ? in->findChild<T *>(objectName) : nullptr;
    if (!found)
        qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(objectName));
    return found;
}

template <class T> T *child(const QObject *in, const char *objectName)
{
    return child<T>(in, QString::fromLatin1(objectName));
}

// For a fixture built around one window: child<T>(name) looks into that window, and
// child<T>(name, in) into another one it opened (a dialog, a message window).
class InWindow
{
public:
    virtual ~InWindow() = default;

    template <class T> T *child(const QString &objectName, const QObject *in = nullptr) const
    {
        return Controls::child<T>(in ? in : lookedInto(), objectName);
    }
    template <class T> T *child(const char *objectName, const QObject *in = nullptr) const
    {
        return Controls::child<T>(in ? in : lookedInto(), objectName);
    }

private:
    // The window looked into when no other is given.
    virtual const QObject *lookedInto() const = 0;
};
} // namespace Controls
