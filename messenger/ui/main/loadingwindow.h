#pragma once
// The splash window `loading` ("Vantrell Messenger loading ..."): a picture and the progress
// bar that the start-up advances, shown while the program starts unless it was
// started with "/m". Each step repaints at once, as the start-up does not return to the
// event loop until it is over.
#include <QWidget>

class QProgressBar;

class LoadingWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingWindow(QWidget *parent = nullptr);

    void setProgress(int value);
    int progress() const;
    // Shows the window centred on the primary screen and lets it paint once.
    void showCentred();
    // While a box asks something the splash gets out of its way (hidden, as it stays on
    // top), and comes back afterwards if it was showing.
    void stepBack();
    void comeBack();

private:
    QProgressBar *progressBar_ = nullptr;
    bool steppedBack_ = false;
};
