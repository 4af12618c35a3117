#pragma once
// The window "Settings Transfer Utility": a thin view over Relay. It mirrors Relay::View
// after every change and turns clicks into Relay's operations; Send and Cancel share one
// place and are never shown together.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Relay;

class RelayWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit RelayWindow(Relay &relay, QWidget *parent = nullptr);

protected:
    // Wherever it opens, the window shows wholly on its screen.
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    Relay &relay_;
    QRadioButton *receive_ = nullptr;
    QRadioButton *send_ = nullptr;
    QPushButton *sendButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLabel *status_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QLabel *countdown_ = nullptr;
};
