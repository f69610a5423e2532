/*
 * Leaves unchecked buttons to the stock painting and draws checked ones from an altered style
 * option.
 */
#include "ui/widgets/SpeedButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

void TSpeedButton::paintEvent(QPaintEvent* event) {
    if (!isChecked()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state |= QStyle::State_Sunken | QStyle::State_On;
    // Only the option's copy of the palette changes; the widget's own stays intact.
    option.palette.setColor(QPalette::Button, palette().color(QPalette::Mid));
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
