#include "ui/widgets/OpenListWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

// A name's width as the list lays it out can differ from its text's advance
// by rounding; only the names this close to the widest are measured the
// list's own (slower) way.
constexpr int roundingSlack = 2;

// The width the list gives its widest item, margins included.
int WidestItem(const QComboBox& box, const QAbstractItemView& list) {
    const QFontMetrics metrics(list.font());
    std::vector<int> advances(std::size_t(box.count()));
    for (int item = 0; item < box.count(); ++item)
        advances[std::size_t(item)] = metrics.horizontalAdvance(box.itemText(item));
    const int widest = advances.empty() ? 0 : *std::max_element(advances.begin(), advances.end());
    int width = 0;
    for (int item = 0; item < box.count(); ++item) {
        if (advances[std::size_t(item)] + roundingSlack < widest) continue;
        const QModelIndex index = list.model()->index(item, box.modelColumn(), list.rootIndex());
        width = std::max(width, list.sizeHintForIndex(index).width());
    }
    return width;
}

}  // namespace

void WidenOpenList(QComboBox& box) {
    QAbstractItemView* list = box.view();
    QWidget* popup = list == nullptr ? nullptr : list->window();
    if (popup == nullptr || popup == box.window() || !popup->isVisible()) return;
    // The popup's frame, the list's and its scroll bar, as laid out now.
    const int around = popup->width() - list->viewport()->width();
    const int needed = WidestItem(box, *list) + around;
    QRect place = popup->geometry();
    if (needed <= place.width()) return;
    const QScreen* screen = popup->screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : place;
    place.setWidth(std::min(needed, room.width()));
    if (place.right() > room.right()) place.moveRight(room.right());
    popup->setGeometry(place);
}
