#pragma once
// Where the person is working: the window of the program that last had a key pressed in it,
// and how long ago. A window that opens by itself (a new message) leaves the keyboard to a
// window where the person has just been typing, so that no keystroke lands where the person
// did not look.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

class TypingWatch final : public QObject
{
    Q_OBJECT
public:
    // The one watch of the application, watching from its first use on.
    static TypingWatch &instance();

    // The window where a key was pressed within the last quietMs(); null when there is none.
    QWidget *recentWindow() const;
    // How long after the last key a window still counts as the one being typed in.
    int quietMs() const { return quietMs_; }
    void setQuietMs(int ms) { quietMs_ = ms; }
    // As if no key had been pressed yet.
    void forget() { window_ = nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TypingWatch();

    QPointer<QWidget> window_;
    QElapsedTimer since_;
    int quietMs_ = 4000;
};
