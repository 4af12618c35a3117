#pragma once
// A label that runs an action when clicked: the main window's automatic-response notice and
// the message windows' "Response" label. It takes the press too, so that a click on it never
// reaches the window below (the frameless main window would start a drag).
#include <QLabel>

#include <functional>

class ClickLabel final : public QLabel
{
    Q_OBJECT
public:
    ClickLabel(const QString &text, std::function<void()> onClick, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> onClick_;
};
