#pragma once

#include "core/Editor.h"

#include <QAbstractListModel>
#include <QString>

#include <cstddef>
#include <cstdint>

// The list the object box offers: "Žiaden" first, then every object of the
// drawing (every shape but a selection frame, which can only be the top
// shape) in stacking order, bottom first. Row r > 0 is the object at index
// r - 1 of the editor's shapes. Names are made only when a view asks for
// them, so a drawing of many thousand objects opens its list at once; the
// open list measures each name's text once to be as wide as the widest.
class TObjectListModel : public QAbstractListModel {
public:
    TObjectListModel(const Tmavelo& editor, QObject* parent);

    // Catches up with the editor's list of shapes. The views hear of it only
    // when the list may read differently: when its length, its top shape or
    // the editor's last change to an object differ from the last time.
    void Follow();
    // The editor goes before the window's controls do, and they may still
    // ask for names as they go: from here on the list holds "Žiaden" alone.
    void StopFollowing();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The row that names the object at `index` of the shapes, 0 for none.
    static int RowOfObject(std::int32_t index) { return index < 0 ? 0 : int(index) + 1; }
    static std::int32_t ObjectOfRow(int row) { return std::int32_t(row) - 1; }

private:
    // Where the editor's history stood (TEditHistory::Mark).
    using TListState = std::uint64_t;
    TListState StateNow() const;
    int ObjectCount() const;

    const Tmavelo* editor_;
    TListState shown_;
    int rows_ = 1;
};

// What the object box shows while `count` objects, more than one, are
// chosen: "3 objekty", in the plural form the number takes.
QString ChosenCountText(std::size_t count);

// What the list calls the object at `place` (1 for the bottom one): its place
// and kind, and a text's first words.
QString ObjectName(const Tnastroj& shape, int place);
