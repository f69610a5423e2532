#include "ui/mainwindow/ObjectList.h"

#include "core/EditHistory.h"

namespace {

const QString noObjectText = QString::fromUtf8("Žiaden");
// About as much of a text as the box shows before it has to scroll.
constexpr int textNameLength = 20;

// The text's first words, whole while they fit, else cut at the last space
// that fits (or within the word that does not) and ended by an ellipsis.
QString FirstWords(const std::string& text) {
    const QString words = QString::fromUtf8(text.data(), qsizetype(text.size())).simplified();
    if (words.size() <= textNameLength) return words;
    qsizetype cut = words.lastIndexOf(' ', textNameLength);
    if (cut <= 0) cut = textNameLength;
    if (words[cut - 1].isHighSurrogate()) --cut;
    return words.left(cut).trimmed() + QString::fromUtf8("…");
}

QString KindName(const Tnastroj& shape) {
    switch (shape.Kind) {
        case kindRectangle:
            return QString::fromUtf8("Obdĺžnik");
        case kindEllipse:
            return "Elipsa";
        case kindPencil:
            return "Ceruzka";
        case kindLine:
            return QString::fromUtf8("Čiara");
        case kindPolygon:
            return QString::fromUtf8("Mnohouholník");
        case kindText: {
            const auto* text = ShapeAs<Ttext>(&shape);
            const QString words = text == nullptr ? QString() : FirstWords(text->Text);
            return words.isEmpty() ? "Text" : "Text: " + words;
        }
        case kindPicture:
            if (const auto* picture = ShapeAs<Tobrazok>(&shape); picture && picture->Pixels)
                return QString::fromUtf8("Obrázok %1 × %2")
                    .arg(picture->Pixels->Width())
                    .arg(picture->Pixels->Height());
            return QString::fromUtf8("Obrázok");
        case kindSelection:  // a frame is never listed
            return "Objekt";
    }
    return "Objekt";
}

}  // namespace

QString ObjectName(const Tnastroj& shape, int place) {
    return QString::number(place) + ' ' + KindName(shape);
}

TObjectListModel::TObjectListModel(const Tmavelo& editor, QObject* parent)
    : QAbstractListModel(parent), editor_(&editor), shown_(StateNow()), rows_(1 + ObjectCount()) {}

TObjectListModel::TListState TObjectListModel::StateNow() const {
    if (editor_ == nullptr) return 0;
    return editor_->History().Mark();
}

int TObjectListModel::ObjectCount() const {
    if (editor_ == nullptr) return 0;
    const TShapeList& shapes = editor_->Shapes;
    const bool frameOnTop = !shapes.empty() && shapes.back()->Kind == kindSelection;
    return int(shapes.size()) - (frameOnTop ? 1 : 0);
}

// A shape added or taken back, a drawing opened and every change to an object
// move the history; a polygon's next corner changes no name.
void TObjectListModel::Follow() {
    if (editor_ == nullptr) return;
    const TListState now = StateNow();
    if (now == shown_) return;
    beginResetModel();
    shown_ = now;
    rows_ = 1 + ObjectCount();
    endResetModel();
}

void TObjectListModel::StopFollowing() {
    beginResetModel();
    editor_ = nullptr;
    shown_ = {};
    rows_ = 1;
    endResetModel();
}

int TObjectListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant TObjectListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (!index.isValid() || index.row() >= rows_) return {};
    if (index.row() == 0) return noObjectText;
    const std::size_t shape = std::size_t(ObjectOfRow(index.row()));
    if (editor_ == nullptr || shape >= editor_->Shapes.size()) return {};
    return ObjectName(*editor_->Shapes[shape], index.row());
}

// 1 objekt, 2 to 4 objekty, 5 and more objektov.
QString ChosenCountText(std::size_t count) {
    const char* noun = count == 1 ? "objekt" : count >= 2 && count <= 4 ? "objekty" : "objektov";
    return QString("%1 %2").arg(count).arg(noun);
}
