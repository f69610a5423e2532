/*
 * Makes a benchmark's workload into a drawing by playing each shape as mouse input on the editor.
 * DrawThroughEditor sets the tool, pens and fill first and then makes the gesture; SetUpDrawing
 * repeats this for a whole workload and hands the editor the finished list. The overloads that
 * take a scene pass on its editor, its font and a chooser bound to it.
 */
#include "EditorScene.h"

namespace {

// Needs at least one point. A single point is pressed and released in place, with no move between.
void Gesture(Tmavelo& editor, const std::vector<TPoint>& points) {
    editor.MouseDown(points.front().X, points.front().Y, ssLeft);
    for (std::size_t i = 1; i < points.size(); ++i)
        editor.MouseMove(points[i].X, points[i].Y, ssLeft);
    editor.MouseUp(points.back().X, points.back().Y);
}

// A polygon clicked corner by corner: the first click makes it, each later
// release adds a corner; then it is closed, as the next tool button would.
void ClickPolygon(Tmavelo& editor, const std::vector<TPoint>& corners) {
    // At least two corners are needed. For corners A, B and C the input is press A, release B,
    // press C, release C.
    editor.MouseDown(corners[0].X, corners[0].Y, ssLeft);
    editor.MouseUp(corners[1].X, corners[1].Y);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        editor.MouseDown(corners[i].X, corners[i].Y, ssLeft);
        editor.MouseUp(corners[i].X, corners[i].Y);
    }
    editor.ClosePolygon();
}

TTool ToolFor(TWorkloadKind kind) {
    switch (kind) {
        case TWorkloadKind::Pencil:
            return kindPencil;
        case TWorkloadKind::Rectangle:
            return kindRectangle;
        case TWorkloadKind::Ellipse:
            return kindEllipse;
        case TWorkloadKind::Line:
            return kindLine;
        case TWorkloadKind::Polygon:
            return kindPolygon;
        case TWorkloadKind::Text:
            return kindText;
    }
    // Reached only by a value that has no case above.
    return kindPencil;
}

}  // namespace

void ChooseTool(EditorScene& scene, TTool tool) {
    scene.editor.SelectTool(tool);
}

namespace {

// The chooser holds the scene by reference, so it must not outlive it.
TToolChooser SceneToolChooser(EditorScene& scene) {
    return [&scene](TTool tool) { ChooseTool(scene, tool); };
}

}  // namespace

void DrawThroughEditor(Tmavelo& editor, TFont& textFont, const TToolChooser& chooseTool,
                       const TWorkloadShape& shape) {
    chooseTool(ToolFor(shape.Kind));
    editor.SetPenColor(shape.PenColor);
    editor.SetPenWidth(shape.PenWidth);
    editor.SetFillColor(shape.FillColor);
    if (shape.Kind == TWorkloadKind::Polygon) return ClickPolygon(editor, shape.Points);
    if (shape.Kind == TWorkloadKind::Text) {
        textFont.Height = shape.FontHeight;
        textFont.Color = shape.PenColor;
        editor.Text = shape.Text;
        // The editor is given the address of the caller's font, so that font must stay alive while
        // the editor uses it.
        editor.Font = &textFont;
    }
    Gesture(editor, shape.Points);
}

void DrawThroughEditor(EditorScene& scene, const TWorkloadShape& shape) {
    DrawThroughEditor(scene.editor, scene.textFont, SceneToolChooser(scene), shape);
}

void SetUpDrawing(Tmavelo& editor, TFont& textFont, const TToolChooser& chooseTool,
                  const TWorkload& workload) {
    TShapeList finished;
    finished.reserve(workload.Shapes.size());
    for (const TWorkloadShape& shape : workload.Shapes) {
        DrawThroughEditor(editor, textFont, chooseTool, shape);
        // Each shape is made on an empty list and then moved out, so no gesture works on the
        // shapes before it.
        for (auto& made : editor.Shapes) finished.push_back(std::move(made));
        editor.Shapes.clear();
        editor.Current = -1;
    }
    editor.Shapes = std::move(finished);
    // The last shape becomes current; an empty workload gives -1, as in the loop.
    editor.Current = std::int32_t(editor.Shapes.size()) - 1;
    // The list was replaced behind the editor's back.
    editor.ShapeChanged(0);
    chooseTool(kindRectangle);
    editor.Redraw(editor.Current);
}

void SetUpDrawing(EditorScene& scene, const TWorkload& workload) {
    SetUpDrawing(scene.editor, scene.textFont, SceneToolChooser(scene), workload);
}
