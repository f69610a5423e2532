// What the window's double click, copy, undo and redo commands do to the
// drawing. The window only forwards to these.
#include "core/KresliaciUnit.h"

// With the object tool a double click is two clicks that choose.
void Image1DblClick(Tmavelo& editor, TSharedState& state) {
    if (editor.Tool == toolObject) return;
    if (editor.Current >= 0) {
        Tnastroj* current = editor.Shapes[std::size_t(editor.Current)].get();
        if (Tpolygon* polygon = ShapeAs<Tpolygon>(current)) {
            polygon->Closed = true;
            editor.ShapeChanged(editor.Current);
            editor.Redraw(std::int32_t(editor.Shapes.size()) - 1);
            state.PolygonJustClosed = true;
        }
    }
    state.NewPolygon = true;
}

// Copies only a selection frame that is the last of at least two shapes while
// the selection tool is still chosen; a frame still being dragged is copied
// as it shows.
void KopirovatClick(Tmavelo& editor) {
    if (editor.Current < 1) return;
    const Tnastroj& frame = *editor.Shapes[std::size_t(editor.Current)];
    if (frame.Kind != kindSelection || editor.Tool != kindSelection) return;
    const TPoint end = editor.ShownEnd();
    editor.CopyArea(frame.X1, frame.Y1, end.X, end.Y);
}

// A polygon still being built is closed first, so it comes back closed.
void Sp1Click(Tmavelo& editor) {
    editor.CloseToolPolygon();
    editor.Undo();
}

void Opakova1Click(Tmavelo& editor) {
    editor.Redo();
}
