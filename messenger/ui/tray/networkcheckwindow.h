#pragma once
// "Check Network..." (Tools menu): the network check on the session's sockets, its findings
// in a window people can read and copy. "Check Again" runs it anew; nothing in it changes
// the network or the settings.
#include "messenger/app/networkcheck.h"

#include <QWidget>

#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;

class NetworkCheckWindow final : public QWidget
{
    Q_OBJECT
public:
    // `configure` gives the desk as it is at the moment of each run (ports, name, targets).
    NetworkCheckWindow(Transport &transport, std::function<NetworkCheck::Config()> configure,
                       QWidget *parent = nullptr);
    ~NetworkCheckWindow() override;

    // Shows the window and starts a check unless one runs.
    void showAndCheck();
    // The report as shown (empty while a check runs).
    QString report() const;
    bool checking() const { return check_ && check_->running(); }

Q_SIGNALS:
    void checkFinished();

private:
    void startCheck();
    void showFindings();

    Transport &transport_;
    std::function<NetworkCheck::Config()> configure_;
    std::unique_ptr<NetworkCheck> check_;
    QPlainTextEdit *text_ = nullptr;
    QPushButton *again_ = nullptr;
    QPushButton *copy_ = nullptr;
};
