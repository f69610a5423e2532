#include "ui/scaling/PictureEdgeFilter.h"

#include "ui/widgets/PictureView.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

// A move with no button, or the press of the first button: the events by
// which Qt chooses the widget.
bool ChoosesTheWidget(const QEvent& event) {
    if (event.type() == QEvent::MouseMove) {
        return static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
    }
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
        const auto& press = static_cast<const QMouseEvent&>(event);
        return press.buttons() == press.button();
    }
    return false;
}

}  // namespace

TPictureEdgeFilter::TPictureEdgeFilter(QWidget* window) : QObject(window), window_(window) {}

bool TPictureEdgeFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!ChoosesTheWidget(*event)) return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const QPointF exact = mouse.scenePosition();
    for (const QWidget* child : window_->findChildren<QWidget*>()) {
        const auto* view = dynamic_cast<const TPictureView*>(child);
        if (view == nullptr || !view->isVisible()) continue;
        if (!view->Covers(view->DevicePixelAt(exact))) continue;
        const QRect units(view->mapTo(window_, QPoint(0, 0)), view->size());
        // From its first unit's start to its last unit's start the view is
        // found whether Qt rounds the position or not.
        const QPointF inside(std::clamp(exact.x(), double(units.left()), double(units.right())),
                             std::clamp(exact.y(), double(units.top()), double(units.bottom())));
        if (inside == mouse.position()) return false;
        QMouseEvent handed(mouse.type(), inside, exact, mouse.globalPosition(), mouse.button(),
                           mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
        handed.setTimestamp(mouse.timestamp());
        QCoreApplication::sendEvent(watched, &handed);
        return true;
    }
    return false;
}
