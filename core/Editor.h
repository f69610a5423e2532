#pragma once

// The editor: a drawing as an ordered list of shapes with its one history,
// the tools that add shapes by mouse gestures, the object tool that chooses
// and changes shapes already drawn, and the repaint of its picture.

#include "core/GroupResize.h"
#include "core/ObjectChange.h"
#include "core/ObjectResize.h"
#include "core/Shapes.h"
#include "platform/Clipboard.h"
#include "platform/ShiftState.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Flags shared by the window, the text dialog and the editor. The window owns
// one and hands it to the others, so every editor starts from a clean state.
struct TSharedState {
    bool NewPolygon = false;         // the next polygon-tool press starts a new polygon
    bool PolygonJustClosed = false;  // a double click closed the polygon; its press starts nothing
    bool Accepted = true;            // the text dialog's outcome
    int CustomColorSlot = 0;         // the palette's next custom cell, 0 to 3
};

enum class TEditKind : std::uint8_t;
struct TEditStep;
class TEditHistory;
class TObjectTool;
class TPointerTool;
class TShapeTool;
class TRepaint;

// How the editor rebuilds its picture. With KeepPictures it starts a repaint
// from a picture of the drawing kept from an earlier one, within BudgetBytes
// of kept pictures, with checkpoints every Spacing shapes or more. Without,
// every repaint clears the image and draws every shape: the plain way, kept
// as the reference the other is checked against pixel for pixel.
struct TRepaintOptions {
    bool KeepPictures = true;
    std::size_t BudgetBytes = std::size_t(64) << 20;
    std::size_t Spacing = 64;
};

// The editor: the drawing as an ordered list of shapes, the settings the next
// shape gets and the tool in use. The pointer's gestures go to the tool: the
// shape tools make shapes, the object tool chooses and changes the shapes
// already drawn. Every change is a step of its one history, which undo and
// redo walk, and shows at once on its image. Its state lives in parts of its
// own (the history, the shape tool, the object tool, the repaint), declared
// in headers that only the core includes.
class Tmavelo {
public:
    Tmavelo(TImage& image, TSharedState& state, TClipboard& clipboard,
            const TRepaintOptions& repaint = {});
    ~Tmavelo();
    Tmavelo(const Tmavelo&) = delete;
    Tmavelo& operator=(const Tmavelo&) = delete;

    void MouseDown(std::int32_t x, std::int32_t y, TShiftState shift);
    void MouseMove(std::int32_t x, std::int32_t y, TShiftState shift);
    void MouseUp(std::int32_t x, std::int32_t y);
    void ClearArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                   TColor color);
    void SetPenColor(TColor color);
    void SetPenWidth(std::int32_t width);
    void SetFillColor(TColor color);
    // How far, in pixels, a press of the polygon tool may wobble and still be
    // a click: its moves leave the vertices alone until the pointer has gone
    // farther than this from the press point (counted across plus down, as
    // the desktop counts its drag distance). 0, the start value: every move
    // drags. The window hands in the desktop's drag distance.
    void SetPolygonClickDistance(std::int32_t pixels);
    void Redraw(std::int32_t last);
    void ClosePolygon();

    // The rules of the window's controls that belong to the drawing, kept
    // here so that the window and every test follow one copy of each.
    //
    // Chooses the tool for the next presses. A polygon still being built is
    // closed first, so it shows closed before the next tool takes over; the
    // polygon tool's next press starts a new polygon.
    void SelectTool(TTool tool);
    // Closes the polygon the polygon tool is building, if any, as a tool
    // change or an undo does first.
    void CloseToolPolygon();
    // Whether a press with these flags will place a text: the text tool, a
    // press that starts a shape (the left button, or any while a drag is
    // going on), and not the press of a double click that has just closed a
    // polygon. The window asks for the text only then.
    bool PressPlacesText(TShiftState shift) const;
    // Whether a colour picked on the palette now reaches the editor: not
    // between a double click that closed a polygon and the release after it.
    bool TakesColorPick() const;
    void Undo();
    void Redo();
    // Makes `shapes` the whole drawing, as a file opens it: nothing to undo
    // or redo (undo stops at these shapes, and none of them is taken up again
    // by the polygon tool or closed by a tool change, and its next press
    // starts a polygon of its own), no gesture under way, the top shape
    // current, the picture repainted.
    void ReplaceDrawing(TShapeList shapes);
    // The same, the picture taking this size too (no step of the history); a
    // size SetPictureSize refuses leaves it as it is.
    void ReplaceDrawing(TShapeList shapes, std::int32_t width, std::int32_t height);
    // The same with the shapes `build` makes once the picture has the new
    // size, so that what each keeps of the picture it is made on is cut to
    // that size. When `build` makes none (it returns false, or throws), the
    // picture gets its size back and the drawing that stays is repainted;
    // a gesture under way is dropped either way.
    bool ReplaceDrawing(std::int32_t width, std::int32_t height,
                        const std::function<bool(TShapeList& shapes)>& build);
    // Gives the picture a new size, one step of the history: the shapes keep
    // their coordinates, and what falls outside shows again when the picture
    // grows back. Nothing happens for a side outside 1 to maxPictureSide, or
    // for the size it has.
    void SetPictureSize(std::int32_t width, std::int32_t height);
    static constexpr std::int32_t maxPictureSide = 8192;
    // The size of the picture at the start and of a new drawing.
    static constexpr std::int32_t startWidth = 680;
    static constexpr std::int32_t startHeight = 320;
    void CopyArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Escape while a button is held: the gesture ends as if it had not begun.
    // The drawing, the redo list and NewPolygon are as before its press, the
    // picture shows what it showed then, and the rest of the gesture's moves
    // and its release do nothing. A text placed by the press stays. Nothing
    // happens while no gesture is in progress.
    void CancelGesture();
    // The Escape key: takes back the drag in progress; with none, the object
    // tool chooses nothing.
    void EscapeKey();

    // The object tool. An object is any shape of the drawing but a selection
    // frame. The chosen one is known by its serial, so it stays chosen as it
    // moves up and down the list; it is chosen only while the object tool is.
    //
    // The object a press on pixel (x, y) of the picture chooses, by its index;
    // -1 for none. The topmost object whose own painting sets that pixel (a
    // text: whose reach holds it); failing one, the object that paints a pixel
    // nearest to it within `slack` pixels (the straight distance between the
    // pixels' centres), the topmost of those equally near. So a thin line is
    // easy to hit, and a near object never takes a press from one under the
    // pointer.
    std::int32_t ObjectAt(std::int32_t x, std::int32_t y, std::int32_t slack);
    // The slack that the object tool's presses choose with (0, the start
    // value: only an object under the pointer), in the picture's pixels, at
    // most maxPickSlack. The window hands in its pointer's reach, from its
    // screen's scale.
    void SetPickSlack(std::int32_t pixels);
    static constexpr std::int32_t maxPickSlack = 32;
    // The index in Shapes of the chosen object, -1 while none or several are
    // chosen.
    std::int32_t ChosenObject() const;
    // Several objects may be chosen at once (Shift+click, a rubber band, all
    // of them): the changes to the chosen object below are then made to
    // every one, each as it would be alone, as one step of the history,
    // whose undo and redo choose them all again. How many are chosen, their
    // indices from the bottom up, and each one's painted box.
    std::size_t ChosenCount() const;
    std::vector<std::size_t> ChosenObjects() const;
    std::vector<TReach> ChosenBoxes();
    // Takes the object tool and chooses every object.
    void ChooseAll();
    // The rubber band a drag of the object tool from bare picture draws, in
    // the picture's pixels; empty while none. The window shows it; it is no
    // part of the picture.
    TReach ChosenBand() const;
    // Chooses the object at `index` of Shapes; anything else chooses nothing.
    void ChooseObject(std::int32_t index);
    void ChooseNothing();
    // The box the chosen objects' paintings take on the picture; empty while
    // none is chosen or they show nowhere. The window marks it; the mark is no
    // part of the picture.
    TReach ChosenBox();
    // Changes to the chosen object, each one step of the history that undo
    // takes back and redo makes again; each drops what could be redone. They
    // do nothing while no object is chosen, or when they would change nothing
    // (a move by 0, raising the top object, a colour it has).
    void MoveChosenObject(std::int32_t dx, std::int32_t dy);
    // Swaps it with its neighbour above (+1) or below (-1).
    void RestackChosenObject(int direction);
    // Whether it has that neighbour, so that the swap would change the
    // drawing: the top object has none above (a frame is no object), the
    // bottom one none below.
    bool CanRestackChosenObject(int direction) const;
    void ChosenObjectToTop();
    void ChosenObjectToBottom();
    void DeleteChosenObject();
    // The chosen object's handles (ObjectResize.h), which a press of the
    // object tool within the pick slack drags; none while none is chosen.
    // Several chosen have the eight of the mark round their common box
    // (ChosenBox), which resize them all together (GroupResize.h).
    std::vector<THandlePlace> ChosenHandles();
    // Moves the chosen object's bottom-right corner by (dx, dy), the top-left
    // one fixed, as a drag of that handle would (the keys' resize); several
    // chosen are resized together as a drag of their mark's would.
    void ResizeChosenObject(std::int32_t dx, std::int32_t dy);
    void SetChosenPenColor(TColor color);
    void SetChosenFillColor(TColor color);
    void SetChosenPenWidth(std::int32_t width);
    // Puts a copy of the chosen object on top, pasteStep pixels right and
    // down (as far as its coordinates allow), and chooses it.
    void DuplicateChosenObject();
    // Puts `shapes` (made on Image, without serials) on top in their order,
    // at their places, or pasteStep pixels right and down as many times as
    // it takes for none of them to lie exactly on an object like it. Takes
    // the object tool and chooses the first. Selection frames are left out;
    // nothing happens for no shapes.
    void PasteObjects(TShapeList shapes);
    static constexpr std::int32_t pasteStep = 10;
    // Puts a picture from elsewhere on top as a picture object in its own
    // size, its top-left corner at `at`, as PasteObjects does; with
    // `pictureSize` (within 1 to maxPictureSide, else left out) the picture
    // first takes that size, in the same step of the history. Nothing for no
    // pixels.
    void PastePicture(std::shared_ptr<const TBitmap> pixels, TPoint at,
                      std::optional<TPoint> pictureSize = std::nullopt);
    // The picture's size that holds `pixels` whole from its corner (within
    // maxPictureSide): none when the picture holds them already. What a
    // paste that enlarges the picture for a larger picture gives it.
    std::optional<TPoint> SizeToHold(const TBitmap& pixels) const;
    // Gives the chosen text these words and this font (null: none) where it
    // stands; nothing when it is no text or has them already.
    void RetextChosenObject(const std::string& text, const TFont* font);
    // The chosen objects drawn alone on white, from the bottom up, their
    // ChosenBox's size; null while none is chosen or they show nowhere.
    std::unique_ptr<TBitmap> ChosenObjectPicture();
    // A chosen line's arrowheads; nothing for any other object.
    void SetChosenLineHeads(TLineHeads heads);
    // The last fill colour the chosen object had, as the changes to it that
    // stand (not undone) tell; none when none of them filled it or took a
    // fill away (StyleBoxes.cpp).
    std::optional<TColor> ChosenObjectsLastFill() const;
    // Names the top of the history of object changes: it differs whenever an
    // object change was made, undone or redone since. Adding shapes is told
    // by the shapes themselves.
    std::uint64_t EditMark() const;
    // The editing history (EditHistory.h): where it stands (TEditHistory::Mark
    // and DrawingMark), and the steps themselves.
    const TEditHistory& History() const { return *history_; }
    // How many times a step of the history did not find its object where the
    // history left it: never, while the history and the lists agree.
    std::uint64_t BrokenSteps() const { return brokenSteps_; }

    // The far corner of the current shape as the picture shows it: while a
    // rectangle, ellipse, line or frame is dragged, where the last move drew
    // it (its start point while none of it shows), and while a pencil stroke
    // is, where its ink ends; otherwise its end point.
    TPoint ShownEnd() const;

    // The shape at `index` of Shapes was changed, added or removed other than
    // through the editor's own operations: the kept pictures that show it are
    // made again when next needed. 0 after the whole list was replaced. The
    // next repaint also puts back the whole of a kept picture, not only the
    // part drawn over since it was last shown, in case pixels were written
    // past the canvas too.
    void ShapeChanged(std::int32_t index);
    // The memory that kept pictures take (0 when the editor keeps none).
    std::size_t KeptPictureBytes() const;
    // How many shapes the editor has drawn again to show its drawing:
    // repaints, the pictures below and above a chosen object, kept pictures
    // mended. What a change costs, for tests and benchmarks to read.
    std::uint64_t ShapesRepainted() const;

    TColor PenColor = clBlack;
    TColor FillColor = clBlack;
    std::int32_t PenWidth = 5;
    TLineHeads LineHeads = TLineHeads::None;  // the next straight lines' arrowheads
    TImage* Image = nullptr;
    TTool Tool = kindPencil;
    std::string Text;
    const TFont* Font = nullptr;
    TShapeList RedoList;
    TShapeList Shapes;
    std::int32_t Current = -1;
    bool Drawing = false;
    bool Constrained = false;

private:
    friend class TObjectTool;
    friend class TRepaint;
    friend class TShapeTool;
    // The tool the pointer's gestures go to: the object tool or the shape
    // tool (PointerTool.h).
    TPointerTool& PointerTool();
    Tnastroj* CurrentShape() const;
    // Whether a press with these flags starts a shape: the left button, or
    // any while a drag goes on, unless a double click has just closed a
    // polygon.
    bool PressStartsShape(TShiftState shift) const;
    std::int32_t ClickDistance() const { return polygonClickDistance_; }

    // The notices of the editor's own changes to the list, and the showing of
    // a changed object, through the repaint (Repaint.h); a gesture in
    // progress hears of what it did not draw itself.
    void ListChanged(std::int32_t index);
    void CurrentShapeChanged();
    void ShowChangedObject(const TObjectChange& change, const TReach& area);
    void RepaintShapesFrom(std::size_t lowest, std::size_t highest, const TReach& area);

    TSharedState& state_;
    TClipboard& clipboard_;
    // The picture resized and every cache made anew for it, then repainted
    // unless told not to (EditorPictureSize.cpp).
    void ResizePicture(TPoint size, bool repaint = true);
    void RemakeTextParts();
    TRepaintOptions repaintOptions_;
    std::int32_t polygonClickDistance_ = 0;
    // The picture's repaint and its caches.
    std::unique_ptr<TRepaint> repaint_;
    // The shapes up to this serial came with the drawing (ReplaceDrawing) and
    // are no gesture's to go on with.
    std::uint64_t floorSerial_ = 0;
    std::uint64_t lastSerial_ = 0;
    // Gives a shape the editor takes in its serial.
    void TakeIn(Tnastroj& shape);
    // Whether the current shape was made since the drawing was opened.
    bool CurrentAboveFloor() const;

    // The history (EditorHistory.cpp): one list of steps and a position. An
    // added shape's step leaves the shape in Shapes, or in RedoList while it
    // is undone; undo and redo move the shape itself between them.
    void PushEdit(TEditStep step);
    void PushAdded(const Tnastroj& shape);
    // Empties the redo list and drops the undone steps.
    void DropRedo();
    // Each false when the step did not find its object where the history
    // left it, which changes nothing (BrokenStep tells).
    bool UndoAdded(const TEditStep& step);
    bool RedoAdded(const TEditStep& step);
    bool Replay(TEditStep& step, bool forward);
    bool SerialAt(std::size_t index, std::uint64_t serial) const;
    std::int32_t StepIndex(const TEditStep& step, std::size_t from) const;
    bool Delete(TEditStep& step);
    void BrokenStep();
    // Takes out of the history the step that added the leftover frame on
    // top, which is going.
    TEditStep TakeFrameStep();
    std::unique_ptr<TEditHistory> history_;
    std::uint64_t brokenSteps_ = 0;
    // The tools the pointer's gestures go to.
    std::unique_ptr<TShapeTool> shapeTool_;
    std::unique_ptr<TObjectTool> objectTool_;

    // The object tool's side in the editor (EditorObjects.cpp).
    std::int32_t IndexOfSerial(std::uint64_t serial) const;
    // Before a change to an object: a drag of it ends, as its release would,
    // and a leftover selection frame goes, as at a press.
    void PrepareObjectChange();
    // Drops a leftover selection frame for good: no Escape brings it back.
    void DiscardLeftoverFrame();
    TObjectChange ChangeAt(std::size_t index) const;
    TObjectChange InsertedAt(std::size_t index) const;
    void MoveObject(std::size_t index, std::int32_t dx, std::int32_t dy);
    // A resize's geometry given to the object at `index` and shown
    // (EditorResize.cpp); SetObjectGeometry sets one kept by the history.
    void ResizeObject(std::size_t index, const TResizeStart& start, TResizeHandle handle,
                      const TShapeGeometry& geometry);
    void SetObjectGeometry(std::size_t index, const TShapeGeometry& geometry);
    // Several chosen resized together (EditorResize.cpp): each as the press
    // found it, every one given the geometry the scale puts it in, shown as one
    // batch; those back as the press found them; a step for each one changed.
    void ResizeChosenGroup(std::int32_t dx, std::int32_t dy);
    std::vector<TGroupMember> ChosenMembers();
    void ResizeGroup(const std::vector<TGroupMember>& members, const TGroupScale& scale);
    void SetGroupBack(const std::vector<TGroupMember>& members);
    std::vector<TEditStep> GroupResizeParts(const std::vector<TGroupMember>& members) const;
    // Each member's index in Shapes, -1 for one no longer there.
    std::vector<std::int32_t> MemberIndices(const std::vector<TGroupMember>& members) const;
    void MoveInList(std::size_t from, std::size_t to);
    void RestackTo(std::size_t to);
    // A step of the history for a change of this kind to the chosen object.
    TEditStep ChosenStep(TEditKind kind) const;
    // Changes to several chosen objects (ObjectGroupEdits.cpp), each pushed
    // as one step holding a step for each object (PushParts: none is no
    // step, one is that step alone).
    void PushParts(std::vector<TEditStep> parts, std::vector<std::uint64_t> chosen);
    std::vector<std::uint64_t> ChosenSerials() const;
    bool ReplayParts(TEditStep& step, bool forward);
    void MoveChosenGroup(std::int32_t dx, std::int32_t dy);
    void RestackChosenGroup(int direction);
    bool CanRestackChosenGroup(int direction) const;
    void ChosenGroupTo(bool top);
    void DeleteChosenGroup();
    void RestyleChosen(const TStyleChange& change);
    std::size_t TopObjectIndex() const;
    // While several objects change at once their showing waits, and the
    // picture is repainted once at the end within the areas they changed
    // (TRepaint::ShowHeldChanges): one repaint at most, however many
    // changed, where each shown alone would make the pictures below and
    // above it afresh.
    void BeginBatch();
    void EndBatch();
    bool batching_ = false;
    void RestyleObject(std::size_t index, const TObjectStyle& style);
    // The picture's size, for drawing one object alone.
    std::unique_ptr<TImage> scratch_;
    TImage& Scratch();
    // Objects put on top at once, and taken out again (ObjectPaste.cpp);
    // false when the step does not find them where it left them.
    void InsertObjects(TShapeList shapes);
    // The kept pictures' budget: BudgetBytes less the bytes of the picture
    // objects' own pixels in the drawing (PictureObjectBytes), 0 at least
    // (the kept pictures then hold their fewest). Worked out anew whenever
    // objects come in at once or a drawing replaces the last; a budget that
    // keeps another number of pictures makes the repaint anew, which returns
    // true.
    bool FitKeptPictures();
    TRepaintOptions KeptPicturesOptions() const;
    std::size_t pictureObjectBytes_ = 0;
    bool ReplayPaste(TEditStep& step, bool forward);
    void ShowInserted(std::size_t from, const TReach& area);
    bool TakeOutObjects(TEditStep& step);
    bool PutBackObjects(TEditStep& step);
    // Swaps the text at `index` with `other`, the same text with other
    // words (ObjectRetext.cpp); false when either is missing or no text.
    bool SwapText(std::size_t index, std::unique_ptr<Tnastroj>& other);
};
