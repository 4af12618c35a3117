#include "officestyle.h"

#include "messenger/settings/buttonset.h"
#include "messenger/ui/widgets/viewhelpers.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace
{
// The look's colours.
constexpr QRgb kInk = 0x1d3557;        // text on light panels, headings
constexpr QRgb kQuiet = 0x5d7391;      // small print
constexpr QRgb kFieldEdge = 0xa9bfdc;  // the edge of lists, fields and tabs
constexpr QRgb kButtonEdge = 0x9db6d8; // the edge of a button
constexpr QRgb kHoverEdge = 0x3a7bc8;  // a button under the mouse; the selection
constexpr QRgb kFocusRing = 0xf77f00;  // where the keyboard is
constexpr QRgb kGreyedText = 0x9aa7b8; // a switched-off button's caption
constexpr QRgb kNoticeFill = 0xfff4c2; // notices: dark amber on light yellow
constexpr QRgb kNoticeEdge = 0xe0b400;
constexpr QRgb kNoticeInk = 0x7a4b00;

// A panel in the CSS sense: a fill, an edge of one width and colour, rounded corners. A tab
// is open below: its bottom edge has a width of its own (none at all unless it has the
// keyboard) and square corners.
struct Box {
    QBrush fill;
    QColor edge;
    int edgeWidth = 0;
    int radius = 0;
    QMargins padding;
    bool openBelow = false;
    int bottomWidth = 0; // for a box open below

    int bottomEdge() const { return openBelow ? bottomWidth : edgeWidth; }
};

// A gradient from `top` to `bottom` over whatever it fills.
QBrush downward(QRgb top, QRgb bottom)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(top));
    gradient.setColorAt(1, QColor(bottom));
    return gradient;
}

// Corners wider or taller than the rectangle allows are drawn square, as in CSS.
int usableRadius(const QRect &rect, int radius)
{
    return 2 * radius > rect.width() || 2 * radius > rect.height() ? 0 : radius;
}

// The outline the fill of a rounded box takes: the middle of its edge all round. `radius`
// rounds the top corners; the bottom ones are rounded alike unless the box is open below.
QPainterPath fillOutline(const QRect &rect, const Box &box, int radius)
{
    const QRectF r(rect);
    const int edge = box.edgeWidth;
    const qreal half = edge / 2.0, low = r.bottom() - box.bottomEdge() / 2.0;
    const qreal arc = 2 * radius - edge;
    QPainterPath path;
    path.moveTo(r.x() + radius, r.y() + half);
    path.lineTo(r.right() - radius, r.y() + half);
    path.arcTo(r.right() - 2 * radius + half, r.y() + half, arc, arc, 90, -90);
    if (box.openBelow) {
        path.lineTo(r.right() - half, low);
        path.lineTo(r.x() + half, low);
    } else {
        path.lineTo(r.right() - half, r.bottom() - radius);
        path.arcTo(r.right() - 2 * radius + half, r.bottom() - 2 * radius + half, arc, arc, 0, -90);
        path.lineTo(r.x() + radius, low);
        path.arcTo(r.x() + half, r.bottom() - 2 * radius + half, arc, arc, 270, -90);
    }
    path.lineTo(r.x() + half, r.y() + radius);
    path.arcTo(r.x() + half, r.y() + half, arc, arc, 180, -90);
    path.closeSubpath();
    return path;
}

// The edge of a box: four straight strips, and each rounded corner as two eighths of an
// ellipse drawn by the strips beside it (bottom, right, left, top: the order the corners
// blend in).
void strokeEdge(QPainter *painter, const QRect &rect, const Box &box, int radius)
{
    const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const int width = box.edgeWidth, bottomWidth = box.bottomEdge();
    const int low = box.openBelow ? 0 : radius; // the bottom corners' radius
    const qreal half = width / 2.0;
    const qreal arc = 2 * radius - width;
    const qreal left = x + half, right = x + w - 2 * radius + half;
    const qreal top = y + half, bottom = y + h - 2 * radius + half;
    QPen pen(box.edge, width, Qt::SolidLine, Qt::SquareCap);
    auto strip = [&](const QRectF &r) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(box.edge);
        painter->drawRect(r);
    };
    auto corner = [&](int cornerRadius, qreal cx, qreal cy, int start, int span) {
        if (cornerRadius == 0)
            return;
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawArc(QRectF(cx, cy, arc, arc), start * 16, span * 16);
    };
    if (bottomWidth > 0)
        strip(QRectF(x + low, y + h - bottomWidth, w - 2 * low, bottomWidth));
    corner(low, left, bottom, -90, -45);
    corner(low, right, bottom, -90, 45);
    strip(QRectF(x + w - width, y + radius, width, h - radius - low));
    corner(radius, right, top, 45, -45);
    corner(low, right, bottom, 315, 45);
    strip(QRectF(x, y + radius, width, h - radius - low));
    corner(radius, left, top, 135, 45);
    corner(low, left, bottom, 180, 45);
    strip(QRectF(x + radius, y, w - 2 * radius, width));
    corner(radius, left, top, 135, -45);
    corner(radius, right, top, 45, 45);
}

// A gradient spread over the whole box, its edge included, whatever part of it is filled.
QBrush spreadOver(const QBrush &fill, const QRectF &r)
{
    const auto *gradient = static_cast<const QLinearGradient *>(fill.gradient());
    if (!gradient || gradient->type() != QGradient::LinearGradient ||
        gradient->coordinateMode() != QGradient::ObjectBoundingMode)
        return fill;
    auto point = [&r](const QPointF &p) {
        return QPointF(r.x() + p.x() * r.width(), r.y() + p.y() * r.height());
    };
    QLinearGradient spread(point(gradient->start()), point(gradient->finalStop()));
    spread.setStops(gradient->stops());
    return spread;
}

void paintBox(QPainter *painter, const QRect &rect, const Box &box)
{
    painter->save();
    const int radius = box.edgeWidth > 0 ? usableRadius(rect, box.radius) : 0;
    if (box.fill.style() != Qt::NoBrush) {
        if (radius > 0) {
            const qreal half = box.edgeWidth / 2.0;
            const QRectF middle = QRectF(rect).adjusted(half, half, -half, -box.bottomEdge() / 2.0);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->fillPath(fillOutline(rect, box, radius), spreadOver(box.fill, middle));
        } else {
            painter->fillRect(rect, box.fill);
        }
    }
    if (box.edgeWidth > 0) {
        painter->setRenderHint(QPainter::Antialiasing);
        strokeEdge(painter, rect, box, radius);
    }
    painter->restore();
}

// A tab of a tab bar: light blue, white when chosen, an orange ring while it has the keyboard.
// Two pixels of space follow each tab.
Box tabBox(QStyle::State state)
{
    Box box{QColor(state & QStyle::State_Selected ? 0xffffff : 0xe3ecf7), QColor(kFieldEdge), 1, 5,
            QMargins(12, 4, 12, 4)};
    box.openBelow = true;
    if (state & QStyle::State_HasFocus) {
        box.edge = QColor(kFocusRing);
        box.edgeWidth = 2;
        box.bottomWidth = 2;
    }
    return box;
}
constexpr int kTabGap = 2;

QRect tabContents(const QRect &tab, const Box &box)
{
    const int e = box.edgeWidth;
    return tab.adjusted(0, 0, -kTabGap, 0)
        .marginsRemoved(box.padding + QMargins(e, e, e, box.bottomEdge()));
}

// A column heading: bold dark blue on a pale gradient, a line on its right and below.
constexpr QMargins kHeadingPadding(6, 3, 6, 3);

void drawHeaderSection(QPainter *painter, const QStyleOptionHeader &header)
{
    const QRect r = header.rect;
    painter->save();
    painter->fillRect(r, spreadOver(downward(0xfbfdff, 0xe2ebf6), QRectF(r)));
    painter->fillRect(QRect(r.x(), r.bottom(), r.width(), 1), QColor(kFieldEdge));
    painter->fillRect(QRect(r.right(), r.y(), 1, r.height()), QColor(0xc6d5e8));
    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(QColor(kInk));
    const QRect text = r.adjusted(0, 0, -1, -1).marginsRemoved(kHeadingPadding);
    painter->drawText(text, int(header.textAlignment) | Qt::TextShowMnemonic, header.text);
    painter->restore();
}

// The main window's traffic light: a thin white bar filled in blue from the left.
void drawTrafficBar(QPainter *painter, const QStyleOptionProgressBar &bar)
{
    paintBox(painter, bar.rect, {QColor(Qt::white), QColor(kFieldEdge), 1, 3, {}});
    const QRect inside = bar.rect.adjusted(1, 1, -1, -1);
    const qint64 span = qint64(bar.maximum) - bar.minimum;
    if (span <= 0 || bar.progress <= bar.minimum)
        return;
    const qint64 done = std::min<qint64>(qint64(bar.progress) - bar.minimum, span);
    const int width = int(inside.width() * done / span);
    const QRect chunk(inside.x(), inside.y(), width, inside.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(fillOutline(chunk, Box{}, usableRadius(chunk, 2)), QColor(kHoverEdge));
    painter->restore();
}

void drawDottedRing(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(kFocusRing), 1, Qt::DotLine, Qt::FlatCap));
    const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    painter->drawLine(QLineF(x, y + h - 1, x + w - 1, y + h - 1));
    painter->drawLine(QLineF(x + w - 1, y, x + w - 1, y + h - 1));
    painter->drawLine(QLineF(x, y, x, y + h - 1));
    painter->drawLine(QLineF(x, y, x + w - 1, y));
    painter->restore();
}

bool hasAncestorNamed(const QWidget *widget, const char *name)
{
    for (const QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String(name))
            return true;
    }
    return false;
}

bool named(const QWidget *widget, std::initializer_list<const char *> names)
{
    if (!widget)
        return false;
    const QString name = widget->objectName();
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// --- Buttons ---

// The panels behind windows: a light blue that darkens downwards.
bool hasPanelBackground(const QWidget *widget)
{
    if (!widget || !widget->isWindow())
        return false;
    const QString name = widget->objectName();
    return (name.startsWith(QLatin1String("popup")) &&
            (name.size() == 6 || name == QLatin1String("popuplast"))) ||
           name == QLatin1String("historyfrm") || name == QLatin1String("log");
}

struct ButtonLook {
    Box box;
    QColor caption;
};

// The look's colours of a quick-send button: fill, caption, and the fill when the main window
// switches the button off for a while.
struct QuickLook {
    QRgb fill;
    QRgb caption;
    QRgb offFill;
    bool emergency;
};

bool quickLook(const QWidget *control, QuickLook *look)
{
    ButtonSet::Look which = ButtonSet::Look::Empty;
    if (!ViewHelpers::lookOf(control, &which))
        return false;
    look->fill = ButtonSet::background(which) | 0xff000000u;
    look->caption = ButtonSet::foreground(which) | 0xff000000u;
    look->offFill = which == ButtonSet::Look::Empty ? look->fill : 0xffe6e9eeu;
    look->emergency = which == ButtonSet::Look::Emergency;
    return true;
}

bool inTitleBand(const QWidget *button)
{
    return hasAncestorNamed(button, "titlebar");
}

bool isPrimary(const QWidget *button)
{
    return button && button->property("primary").toBool();
}

ButtonLook titleBandButton(QStyle::State state)
{
    const bool enabled = state & QStyle::State_Enabled;
    ButtonLook look{{Qt::NoBrush, QColor(Qt::transparent), 1, 4, QMargins(8, 2, 8, 2)},
                    QColor(Qt::white)};
    if (enabled && (state & QStyle::State_MouseOver)) {
        look.box.fill = QColor(255, 255, 255, 45);
        look.box.edge = QColor(255, 255, 255, 90);
    }
    if (state & QStyle::State_Sunken)
        look.box.fill = QColor(255, 255, 255, 80);
    if (state & QStyle::State_HasFocus) {
        look.box.edge = QColor(0xffd166);
        look.box.edgeWidth = 2;
    }
    return look;
}

ButtonLook buttonLook(const QWidget *button, QStyle::State state)
{
    if (inTitleBand(button))
        return titleBandButton(state);
    const bool enabled = state & QStyle::State_Enabled;
    const bool hover = enabled && (state & QStyle::State_MouseOver);
    const bool focus = state & QStyle::State_HasFocus;
    ButtonLook look{
        {downward(0xffffff, 0xe6eef8), QColor(kButtonEdge), 1, 5, QMargins(10, 4, 10, 4)},
        QColor(kInk)};
    if (hover) {
        look.box.edge = QColor(kHoverEdge);
        look.box.fill = downward(0xffffff, 0xd8e6f7);
    }
    if (state & QStyle::State_Sunken)
        look.box.fill = QColor(0xc9dcf2);
    if (!enabled) {
        look.caption = QColor(kGreyedText);
        look.box.edge = QColor(0xc8d3e1);
        look.box.fill = QColor(0xeef2f7);
    }
    QuickLook quick{};
    if (isPrimary(button)) {
        look.box.fill = hover ? downward(0x4b93e3, 0x2f6fbe) : downward(0x3f86d6, 0x2a64ad);
        look.box.edge = QColor(0x22569a);
        look.caption = QColor(Qt::white);
        if (!enabled) {
            look.box.fill = QColor(0xa9c1de);
            look.box.edge = QColor(0x9ab2d0);
            look.caption = QColor(0xeef3fa);
        }
    } else if (quickLook(button, &quick)) {
        const bool inMain = hasAncestorNamed(button, "main");
        look.box.padding = QMargins(4, 2, 4, 2);
        look.box.fill = QColor(quick.fill);
        look.caption = QColor(quick.caption);
        if (hover)
            look.box.edge = QColor(kInk);
        if (inMain && !enabled) {
            look.box.fill = QColor(quick.offFill);
            look.caption = QColor(kGreyedText);
        }
        if (focus) {
            look.box.edgeWidth = 2;
            // In the main window the hovered edge outranks the focus ring's colour.
            look.box.edge = inMain && hover ? QColor(kInk) : QColor(kFocusRing);
        }
        return look;
    }
    if (focus) {
        look.box.edge = QColor(kFocusRing);
        look.box.edgeWidth = 2;
    }
    return look;
}

bool drawsOwnButton(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget) != nullptr;
}

// --- Labels ---

struct LabelLook {
    QColor ink;        // invalid: the palette's
    int pointSize = 0; // 0: the program's
    bool bold = false;
    Box box; // a notice's panel, if any
};

bool labelLook(const QWidget *label, LabelLook *look)
{
    const Box notice{QColor(kNoticeFill), QColor(kNoticeEdge), 1, 4, QMargins(6, 2, 6, 2)};
    if (hasAncestorNamed(label, "loading") || named(label, {"loading"})) {
        look->ink = Qt::white;
        if (named(label, {"caption"})) {
            look->pointSize = 13;
            look->bold = true;
        }
        return true;
    }
    if (named(label, {"notice"})) {
        *look = {QColor(kNoticeInk), 0, true, notice};
    } else if (named(label, {"autores"})) {
        *look = {QColor(kNoticeInk), 0, true, notice};
        look->box.padding = QMargins(6, 1, 6, 1);
    } else if (named(label, {"statustext"})) {
        look->ink = QColor(kInk);
    } else if (named(label, {"entlabel1", "entlabel2", "resetportsnote"})) {
        look->ink = QColor(kQuiet);
        look->pointSize = 8;
    } else if (named(label, {"messagefrom"})) {
        *look = {QColor(kInk), 11, true, {}};
    } else if (named(label, {"broadcast"})) {
        *look = {QColor(0xb00020), 0, true, {}};
    } else if (named(label, {"beensent"})) {
        *look = {QColor(0x1f7a3a), 0, true, {}};
    } else if (named(label, {"title"})) {
        *look = {QColor(Qt::white), 13, true, {}};
    } else if (named(label, {"composelabel", "columnheading"})) {
        *look = {QColor(kInk), 0, true, {}};
    } else if (named(label, {"ar3temp"})) {
        *look = {
            QColor(), 0, true, {QColor(Qt::white), QColor(kFieldEdge), 1, 3, QMargins(6, 3, 6, 3)}};
    } else if (named(label, {"linuxproblems"})) {
        look->ink = QColor(0xb00000);
    } else if (named(label, {"sendnowswatch"})) {
        look->box = {
            QColor(ButtonSet::background(ButtonSet::Look::SendNow)), QColor(0x7a9a7a), 1, 0, {}};
    } else {
        return false;
    }
    return true;
}

void setInk(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void polishLabel(QLabel *label)
{
    LabelLook look;
    if (!labelLook(label, &look))
        return;
    if (look.ink.isValid())
        setInk(label, QPalette::WindowText, look.ink);
    // The title band and the splash window show through their labels.
    if (named(label, {"title"}) || hasAncestorNamed(label, "loading"))
        setInk(label, QPalette::Window, Qt::transparent);
    if (look.pointSize > 0 || look.bold) {
        QFont font = label->font();
        if (look.pointSize > 0)
            font.setPointSize(look.pointSize);
        if (look.bold)
            font.setBold(true);
        label->setFont(font);
    }
    if (look.box.edgeWidth > 0 || look.box.fill.style() != Qt::NoBrush) {
        label->setAttribute(Qt::WA_StyledBackground);
        // Inside the edge and the padding, a framed label keeps half an "x" clear on each side.
        const int e = look.box.edgeWidth;
        const int clear = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        label->setContentsMargins(look.box.padding + QMargins(e + clear, e, e + clear, e));
    }
}

// --- Lists and text fields ---

bool isTextArea(const QWidget *widget)
{
    return qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QListWidget *>(widget) || qobject_cast<const QTreeWidget *>(widget);
}

// White inside a light blue edge; an orange ring while it has the keyboard.
Box textAreaBox(QStyle::State state)
{
    Box box{QColor(Qt::white), QColor(kFieldEdge), 1, 4, {}};
    if (state & QStyle::State_HasFocus) {
        box.edge = QColor(kFocusRing);
        box.edgeWidth = 2;
    }
    return box;
}

void polishTextArea(QWidget *area)
{
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(kHoverEdge));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    if (qobject_cast<QListWidget *>(area)) {
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xeef2f7));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8a97a8));
    }
    area->setPalette(palette);
    // The white comes from the rounded panel behind; a filled viewport would square its corners.
    if (auto *scrolled = qobject_cast<QAbstractScrollArea *>(area))
        scrolled->viewport()->setAutoFillBackground(false);
}

void polishLookField(QLineEdit *field)
{
    QuickLook quick{};
    if (!quickLook(field, &quick))
        return;
    QPalette palette = field->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, QColor(quick.fill));
    // An emergency row keeps black text on its red: the fields are read while typing.
    palette.setColor(QPalette::Text, quick.emergency ? QColor(Qt::black) : QColor(quick.caption));
    field->setPalette(palette);
}
} // namespace

OfficeStyle::OfficeStyle() = default;

void OfficeStyle::install(QApplication &app)
{
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
    app.setStyle(new OfficeStyle);
}

void OfficeStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (hasPanelBackground(widget) || named(widget, {"loading"}))
        widget->setAttribute(Qt::WA_StyledBackground);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        polishLabel(label);
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->setAttribute(Qt::WA_Hover);
        if (isPrimary(button) || inTitleBand(button)) {
            QFont font = button->font();
            font.setBold(true);
            button->setFont(font);
        }
        if (inTitleBand(button)) {
            setInk(button, QPalette::ButtonText, Qt::white);
            setInk(button, QPalette::Window, Qt::transparent);
        }
    } else if (isTextArea(widget)) {
        polishTextArea(widget);
    } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        polishLookField(field);
    }
}

void OfficeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (element == PE_Widget) {
        if (hasPanelBackground(widget)) {
            painter->fillRect(option->rect, downward(0xf4f8fd, 0xd9e6f5));
            return;
        }
        if (named(widget, {"loading"})) {
            paintBox(painter, option->rect,
                     {downward(0x2a64ad, 0x1d3f73), QColor(0x16325c), 1, 0, {}});
            return;
        }
        LabelLook look;
        if (qobject_cast<const QLabel *>(widget) && labelLook(widget, &look)) {
            paintBox(painter, option->rect, look.box);
            return;
        }
    }
    if (element == PE_FrameTabWidget) {
        // The page under the tabs: half-white over the window, inside a light blue edge.
        paintBox(painter, option->rect, {QColor(255, 255, 255, 150), QColor(kFieldEdge), 1, 4, {}});
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void OfficeStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == CE_PushButton && button && drawsOwnButton(widget)) {
        drawButton(*button, painter, widget);
        return;
    }
    if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        tab && (element == CE_TabBarTabShape || element == CE_TabBarTabLabel)) {
        drawTabPart(element, *tab, painter);
        return;
    }
    if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
        header && element == CE_Header) {
        drawHeaderSection(painter, *header);
        return;
    }
    if ((element == CE_CheckBox || element == CE_RadioButton) && button &&
        (option->state & State_HasFocus)) {
        drawRingedChoice(element, *button, painter, widget);
        return;
    }
    if (const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
        bar && element == CE_ProgressBar && named(widget, {"traffic"})) {
        drawTrafficBar(painter, *bar);
        return;
    }
    if (element == CE_ShapedFrame && isTextArea(widget)) {
        Box box = textAreaBox(option->state);
        box.fill = option->palette.base();
        paintBox(painter, option->rect, box);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void OfficeStyle::drawButton(const QStyleOptionButton &button, QPainter *painter,
                             const QWidget *widget) const
{
    const ButtonLook look = buttonLook(widget, button.state);
    paintBox(painter, button.rect, look.box);
    QStyleOptionButton label = button;
    const int e = look.box.edgeWidth;
    label.rect = button.rect.marginsRemoved(look.box.padding + QMargins(e, e, e, e));
    label.palette.setColor(QPalette::ButtonText, look.caption);
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (button.state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(button);
        focus.rect = label.rect;
        QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void OfficeStyle::drawTabPart(ControlElement element, const QStyleOptionTab &tab,
                              QPainter *painter) const
{
    const Box box = tabBox(tab.state);
    if (element == CE_TabBarTabShape) {
        paintBox(painter, tab.rect.adjusted(0, 0, -kTabGap, 0), box);
        return;
    }
    painter->save();
    QFont font = painter->font();
    font.setBold(tab.state & State_Selected);
    painter->setFont(font);
    QPalette palette = tab.palette;
    palette.setColor(QPalette::WindowText, QColor(kInk));
    drawItemText(painter, tabContents(tab.rect, box), Qt::AlignCenter | Qt::TextShowMnemonic,
                 palette, tab.state & State_Enabled, tab.text, QPalette::WindowText);
    painter->restore();
}

// A check box or radio button with the keyboard: a dotted orange ring, the box and caption
// inside it.
void OfficeStyle::drawRingedChoice(ControlElement element, const QStyleOptionButton &button,
                                   QPainter *painter, const QWidget *widget) const
{
    drawDottedRing(painter, button.rect);
    QStyleOptionButton inside = button;
    inside.rect = button.rect.adjusted(1, 1, -1, -1);
    if (element == CE_RadioButton) {
        QProxyStyle::drawControl(element, &inside, painter, widget);
        return;
    }
    // A check box keeps its caption one pixel further from the box inside the ring.
    QStyleOptionButton part = inside;
    part.rect = subElementRect(SE_CheckBoxIndicator, &inside, widget);
    QProxyStyle::drawPrimitive(PE_IndicatorCheckBox, &part, painter, widget);
    const int spacing = pixelMetric(PM_CheckBoxLabelSpacing, &inside, widget);
    part.rect = inside.rect.adjusted(part.rect.width() + spacing, 0, 0, 0);
    QProxyStyle::drawControl(CE_CheckBoxLabel, &part, painter, widget);
}

void OfficeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control == CC_GroupBox && box && (box->subControls & SC_GroupBoxLabel) &&
        !(box->subControls & SC_GroupBoxCheckBox)) {
        // A frame's caption sits in the middle of its place, horizontally and vertically, one
        // and a half pixels in from the frame's left edge.
        QStyleOptionGroupBox frame = *box;
        frame.subControls &= ~SC_GroupBoxLabel;
        QProxyStyle::drawComplexControl(control, &frame, painter, widget);
        const QRectF place =
            QRectF(subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget)).translated(1.5, 0);
        painter->save();
        painter->setPen(box->palette.color(QPalette::WindowText));
        painter->drawText(place, Qt::TextShowMnemonic | Qt::AlignCenter, box->text);
        painter->restore();
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize OfficeStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                    const QSize &size, const QWidget *widget) const
{
    if (type == CT_PushButton && drawsOwnButton(widget)) {
        // The caption, at least 16 pixels high, inside the padding and a one-pixel edge.
        const Box box = buttonLook(widget, State_Enabled).box;
        return QSize(size.width(), std::max(size.height(), 16)) +
               QSize(box.padding.left() + box.padding.right() + 2,
                     box.padding.top() + box.padding.bottom() + 2);
    }
    if (type == CT_ProgressBar && named(widget, {"traffic"}))
        return QProxyStyle::sizeFromContents(type, option, size, widget) + QSize(2, 2);
    if (type == CT_HeaderSection) {
        // The padding and the lines right and below.
        return QProxyStyle::sizeFromContents(type, option, size, widget) +
               QSize(kHeadingPadding.left() + kHeadingPadding.right() + 1,
                     kHeadingPadding.top() + kHeadingPadding.bottom() + 1);
    }
    if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        tab && type == CT_TabBarTab) {
        // The caption of the chosen tab is bold and takes its own width.
        QSize sized = size;
        if (option->state & State_Selected) {
            QFont bold = widget ? widget->font() : QApplication::font();
            bold.setBold(true);
            sized.rwidth() += QFontMetrics(bold).size(Qt::TextShowMnemonic, tab->text).width() -
                              option->fontMetrics.size(Qt::TextShowMnemonic, tab->text).width();
        }
        const Box box = tabBox(State_None);
        return sized + QSize(box.padding.left() + box.padding.right() + 2 * box.edgeWidth + kTabGap,
                             box.padding.top() + box.padding.bottom() + box.edgeWidth);
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int OfficeStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const
{
    switch (metric) {
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarBaseOverlap:
        // The tabs' padding holds their space; a chosen tab does not move; the page starts
        // below the tabs (and reaches one pixel under them, see SE_TabWidgetTabPane).
        return 0;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect OfficeStyle::subElementRect(SubElement element, const QStyleOption *option,
                                  const QWidget *widget) const
{
    // The page reaches one pixel up, under the tabs: the chosen tab's open bottom joins it.
    if (element == SE_TabWidgetTabPane)
        return QProxyStyle::subElementRect(element, option, widget).adjusted(0, -1, 0, 0);
    // The page's control fills it inside its one-pixel edge.
    if (element == SE_TabWidgetTabContents)
        return subElementRect(SE_TabWidgetTabPane, option, widget).adjusted(1, 1, -1, -1);
    return QProxyStyle::subElementRect(element, option, widget);
}
