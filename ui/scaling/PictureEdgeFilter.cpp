#include "ui/scaling/PictureEdgeFilter.h"

#include "ui/widgets/PictureView.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace {

bool IsMouseEvent(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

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

// The views have no meta-object of their own for Qt to find them by.
std::vector<TPictureView*> PicturesOf(const QWidget& window) {
    std::vector<TPictureView*> views;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* view = dynamic_cast<TPictureView*>(child)) views.push_back(view);
    }
    return views;
}

}  // namespace

TPictureEdgeFilter::TPictureEdgeFilter(QWidget* window) : QObject(window), window_(window) {}

bool TPictureEdgeFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!IsMouseEvent(*event)) return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const std::vector<TPictureView*> views = PicturesOf(*window_);
    for (TPictureView* view : views) view->WindowGotMouse(mouse);
    if (!ChoosesTheWidget(*event)) return false;
    const QPointF exact = mouse.scenePosition();
    for (const TPictureView* view : views) {
        if (!view->isVisible()) continue;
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
