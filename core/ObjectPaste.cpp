// Objects put on top of the drawing at once: a duplicate of the chosen
// object, or the objects of a paste. Each is one step of the history
// (Pasted), which holds the objects while it is undone, as a deletion does.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"
#include "core/ShapeCopy.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The drawing's objects by their first point: a paste looks for twins of
// each pasted object at every step, and the drawing may hold many.
using TPlaces = std::unordered_multimap<std::uint64_t, const Tnastroj*>;

std::uint64_t PlaceKey(std::int64_t x, std::int64_t y) {
    return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
}

TPlaces PlacesOf(const TShapeList& shapes) {
    TPlaces places;
    places.reserve(shapes.size());
    for (const auto& shape : shapes) places.emplace(PlaceKey(shape->X1, shape->Y1), shape.get());
    return places;
}

bool LiesOnTwin(const Tnastroj& shape, TPoint offset, const TPlaces& places) {
    const auto [first, last] = places.equal_range(
        PlaceKey(std::int64_t(shape.X1) + offset.X, std::int64_t(shape.Y1) + offset.Y));
    return std::any_of(first, last, [&](const auto& entry) {
        return SameShapeMoved(shape, offset, *entry.second);
    });
}

bool CanMoveAll(const TShapeList& shapes, TPoint offset) {
    return std::all_of(shapes.begin(), shapes.end(), [offset](const auto& shape) {
        return MoveWithinRange(*shape, offset.X, offset.Y) == offset;
    });
}

// Each step goes as far again, while one of the objects would lie exactly on
// an object like it and the coordinates allow. Every step finds another
// twin, so the steps end.
TPoint PasteOffset(const TShapeList& pasted, const TShapeList& drawing) {
    if (drawing.empty()) return {};
    const TPlaces places = PlacesOf(drawing);
    const auto onTwin = [&](TPoint offset) {
        return std::any_of(pasted.begin(), pasted.end(),
                           [&](const auto& shape) { return LiesOnTwin(*shape, offset, places); });
    };
    TPoint offset;
    while (onTwin(offset)) {
        const TPoint next{offset.X + Tmavelo::pasteStep, offset.Y + Tmavelo::pasteStep};
        if (!CanMoveAll(pasted, next)) break;
        offset = next;
    }
    return offset;
}

}  // namespace

// Several chosen are copied in their order, all by one step they allow.
void Tmavelo::DuplicateChosenObject() {
    PrepareObjectChange();
    TShapeList copies;
    TPoint step{pasteStep, pasteStep};
    for (const std::size_t index : ChosenObjects()) {
        copies.push_back(CopyShape(*Shapes[index], *Image));
        step = MoveWithinRange(*copies.back(), step.X, step.Y);
    }
    if (copies.empty()) return;
    for (const auto& copy : copies) MoveShapeBy(*copy, step.X, step.Y);
    InsertObjects(std::move(copies));
}

// The object tool comes first, so the first object can be chosen.
void Tmavelo::PasteObjects(TShapeList shapes) {
    std::erase_if(shapes, [](const auto& shape) { return shape->Kind == kindSelection; });
    if (shapes.empty()) return;
    if (Tool != toolObject) SelectTool(toolObject);
    PrepareObjectChange();
    const TPoint offset = PasteOffset(shapes, Shapes);
    if (offset.X != 0 || offset.Y != 0) {
        for (const auto& shape : shapes) MoveShapeBy(*shape, offset.X, offset.Y);
    }
    InsertObjects(std::move(shapes));
}

void Tmavelo::PastePicture(std::shared_ptr<const TBitmap> pixels, TPoint at,
                           std::optional<TPoint> pictureSize) {
    if (pixels == nullptr || pixels->Width() < 1 || pixels->Height() < 1) return;
    const TPoint before{Image->Width(), Image->Height()};
    const bool resized = pictureSize && pictureSize->X >= 1 && pictureSize->Y >= 1 &&
                         pictureSize->X <= maxPictureSide && pictureSize->Y <= maxPictureSide &&
                         *pictureSize != before;
    if (resized) {
        CloseToolPolygon();
        PrepareObjectChange();
        ResizePicture(*pictureSize);
    }
    TShapeList shapes;
    shapes.push_back(
        std::make_unique<Tobrazok>(kindPicture, at.X, at.Y, *Image, std::move(pixels)));
    PasteObjects(std::move(shapes));
    if (!resized) return;
    TEditStep* step = history_->LastDone();
    step->SizeBefore = before;
    step->SizeAfter = *pictureSize;
}

std::optional<TPoint> Tmavelo::SizeToHold(const TBitmap& pixels) const {
    if (pixels.Width() <= Image->Width() && pixels.Height() <= Image->Height()) return std::nullopt;
    return TPoint{std::clamp(std::max(Image->Width(), pixels.Width()), 1, maxPictureSide),
                  std::clamp(std::max(Image->Height(), pixels.Height()), 1, maxPictureSide)};
}

// A paste that gave the picture another size takes the size first and
// gives it back last.
bool Tmavelo::ReplayPaste(TEditStep& step, bool forward) {
    const bool sized = step.SizeAfter != TPoint{};
    if (forward) {
        if (sized) ResizePicture(step.SizeAfter);
        return PutBackObjects(step);
    }
    if (!TakeOutObjects(step)) return false;
    if (sized) ResizePicture(step.SizeBefore);
    return true;
}

TRepaintOptions Tmavelo::KeptPicturesOptions() const {
    TRepaintOptions options = repaintOptions_;
    options.BudgetBytes -= std::min(options.BudgetBytes, pictureObjectBytes_);
    return options;
}

bool Tmavelo::FitKeptPictures() {
    const std::size_t picture = std::size_t(Image->Width()) * std::size_t(Image->Height()) * 4;
    const std::size_t kept = KeptPicturesOptions().BudgetBytes / std::max<std::size_t>(picture, 1);
    pictureObjectBytes_ = PictureObjectBytes(Shapes);
    if (KeptPicturesOptions().BudgetBytes / std::max<std::size_t>(picture, 1) == kept) return false;
    repaint_ = std::make_unique<TRepaint>(*this, *Image, KeptPicturesOptions());
    return true;
}

// Serials in the objects' order, so the step knows them all by the first.
void Tmavelo::InsertObjects(TShapeList shapes) {
    TEditStep step;
    step.Kind = TEditKind::Pasted;
    step.From = Shapes.size();
    TReach area;
    for (auto& shape : shapes) {
        TakeIn(*shape);
        if (step.Serial == 0) step.Serial = shape->Serial;
        area = Union(area, ShapeReach(*shape));
        Shapes.push_back(std::move(shape));
    }
    step.To = Shapes.size();
    Current = std::int32_t(Shapes.size()) - 1;
    if (FitKeptPictures()) {
        ListChanged(0);
        Redraw(Current);
    } else {
        ShowInserted(step.From, area);
    }
    objectTool_->ChooseSerials(StepSerials(step));
    PushEdit(std::move(step));
}

// One object shows through the pictures below and above it. Several, which
// may cover the whole picture, are drawn on the kept picture of the shapes
// below them, as a redo of added shapes is: a repaint of the area would draw
// every shape there again.
void Tmavelo::ShowInserted(std::size_t from, const TReach& area) {
    if (Shapes.size() == from + 1) return ShowChangedObject(InsertedAt(from), area);
    ListChanged(std::int32_t(from));
    Redraw(Current);
}

// The objects must stand where the step put them, and nothing above them
// but what the history has taken out since.
bool Tmavelo::TakeOutObjects(TEditStep& step) {
    if (step.To > Shapes.size() || step.From >= step.To) return false;
    for (std::size_t i = step.From; i < step.To; ++i) {
        if (Shapes[i]->Serial != step.Serial + (i - step.From)) return false;
    }
    TReach area;
    for (std::size_t i = step.From; i < step.To; ++i) {
        area = Union(area, ShapeReach(*Shapes[i]));
        objectTool_->Lost(Shapes[i]->Serial);
        step.Held.push_back(std::move(Shapes[i]));
    }
    const auto first = Shapes.begin() + std::ptrdiff_t(step.From);
    Shapes.erase(first, first + std::ptrdiff_t(step.To - step.From));
    Current = std::int32_t(Shapes.size()) - 1;
    if (step.To - step.From == 1) {
        ShowChangedObject({step.Serial, step.From, false}, area);
    } else {
        ListChanged(std::int32_t(step.From));
        Redraw(Current);
    }
    return true;
}

bool Tmavelo::PutBackObjects(TEditStep& step) {
    if (step.Held.size() != step.To - step.From || step.From > Shapes.size()) return false;
    TReach area;
    for (std::size_t i = 0; i < step.Held.size(); ++i) {
        area = Union(area, ShapeReach(*step.Held[i]));
        Shapes.insert(Shapes.begin() + std::ptrdiff_t(step.From + i), std::move(step.Held[i]));
    }
    step.Held.clear();
    Current = std::int32_t(Shapes.size()) - 1;
    ShowInserted(step.From, area);
    return true;
}

// Drawn on the editor's spare image within the objects' box: white, then the
// objects from the bottom up with the canvas's pen, as the picture shows
// them.
std::unique_ptr<TBitmap> Tmavelo::ChosenObjectPicture() {
    const std::vector<std::size_t> chosen = ChosenObjects();
    if (chosen.empty()) return nullptr;
    TImage& scratch = Scratch();
    const TRect box = OnPicture(ChosenBox(), Image->Width(), Image->Height());
    if (IsEmpty(box)) return nullptr;
    TCanvas& canvas = scratch.Canvas();
    canvas.SetClipRect(box);
    canvas.Brush.SetStyle(bsSolid);
    canvas.Brush.SetColor(clWhite);
    canvas.FillRect(box);
    canvas.Brush.SetStyle(bsClear);
    canvas.Pen = Image->Canvas().Pen;
    for (const std::size_t index : chosen) DrawStoredShapeOn(*Shapes[index], scratch);
    canvas.ClearClipRect();
    auto picture = std::make_unique<TBitmap>(box.Right - box.Left, box.Bottom - box.Top);
    picture->Canvas().CopyRect({0, 0, picture->Width(), picture->Height()}, canvas, box);
    return picture;
}
