#pragma once
// The messenger's look, drawn by a style of its own on top of the desktop's: light panels on a
// soft blue, rounded buttons with a thick orange focus ring, the quick-send buttons in the
// colours of their look (the property "look"), the main window's title band white on blue and
// the splash window white on deep blue. Every colour, font and size of the program's windows
// lives here; no view sets one of its own. A style draws each control directly: unlike a
// style sheet it keeps no rules, parsed copies or cached pixmaps per window.
#include <QProxyStyle>
#include <QStyleOption>

class QApplication;

class OfficeStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    OfficeStyle();

    // Gives the whole program the look: the style, and the font every window starts from.
    static void install(QApplication &app);

    void polish(QWidget *widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;

private:
    void drawButton(const QStyleOptionButton &button, QPainter *painter,
                    const QWidget *widget) const;
    void drawTabPart(ControlElement element, const QStyleOptionTab &tab, QPainter *painter) const;
    void drawRingedChoice(ControlElement element, const QStyleOptionButton &button,
                          QPainter *painter, const QWidget *widget) const;
};
