// A seeded storm of everything a user can do to the window: presses with any
// mix of buttons and Shift, moves inside and outside the drawing, double
// clicks, releases, tool buttons, palette cells and grid lines, the width and
// fill boxes, the object box, the red buttons, the object keys, Escape,
// Ctrl+Z, F4 and Ctrl+C at any moment; the File menu's New, Open, Save and
// Save As on files in a folder of the storm's own; and the text, font,
// colour and file dialogs and the message boxes answered by OK, Cancel, Esc,
// the frame's close button or any of their buttons. After every event the editor's lists and flags
// must be consistent. A failing storm prints its seed; MAVELO_STORM_SEED=<seed> replays just that
// one.
#include "WindowTest.h"

#include "core/PalettePicture.h"
#include "platform/Image.h"
#include "ui/dialogs/FontDialogForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int eventsPerStorm = 1000;

const char* const typedTexts[] = {
    "Ahoj",
    "Žltý kôň úpäl ďábelské ódy",
    "Ελληνικά",
    "Кириллица",
    "עברית",
    "مرحبا بالعالم",
    "हिन्दी",
    "ภาษาไทย",
    "漢字かなカナ",
    "한국어",
    "👍🏽🎨",
    "e\u0301\u0302\u0303",
    "",
};
enum class Event {
    Press,
    Move,
    Release,
    DoubleClick,
    ToolButton,
    Palette,
    WidthBox,
    FillBox,
    Undo,
    Redo,
    Copy,
    MoreColours,
    ObjectBox,
    RedButton,
    ObjectKey,
    Escape,
    FileMenu,
};

// How often each event comes, out of their sum.
constexpr std::array<std::pair<Event, int>, 17> eventWeights{{
    {Event::Press, 14},
    {Event::Move, 30},
    {Event::Release, 14},
    {Event::DoubleClick, 4},
    {Event::ToolButton, 8},
    {Event::Palette, 6},
    {Event::WidthBox, 3},
    {Event::FillBox, 3},
    {Event::Undo, 5},
    {Event::Redo, 4},
    {Event::Copy, 3},
    {Event::MoreColours, 1},
    {Event::ObjectBox, 2},
    {Event::RedButton, 3},
    {Event::ObjectKey, 4},
    {Event::Escape, 2},
    {Event::FileMenu, 1},
}};

// The names the file dialogs are answered with, in the storm's folder: some
// drawings, pictures and a name without a type; some are never written.
const char* const fileNames[] = {"a.mvl", "b.mvl", "c.png", "d.bmp", "e", "nikdy.mvl"};

// The first broken rule of the editor's lists and flags, or empty.
std::string BrokenRule(const Tmavelo& editor, const TSharedState& state) {
    if (std::int64_t(editor.Current) != std::int64_t(editor.Shapes.size()) - 1)
        return "Current is not the last index";
    std::vector<const Tnastroj*> held;
    for (std::size_t i = 0; i < editor.Shapes.size(); ++i) {
        const Tnastroj* shape = editor.Shapes[i].get();
        if (shape == nullptr) return "an empty slot in the drawing";
        if (shape->Kind == kindSelection && i + 1 < editor.Shapes.size())
            return "a selection frame below the last shape";
        held.push_back(shape);
    }
    for (const auto& shape : editor.RedoList) {
        if (shape == nullptr) return "an empty slot in the redo list";
        held.push_back(shape.get());
    }
    std::sort(held.begin(), held.end());
    if (std::adjacent_find(held.begin(), held.end()) != held.end()) return "a shape held twice";
    if (editor.Constrained && !editor.Drawing) return "Constrained outside a gesture";
    if (state.PolygonJustClosed && !state.NewPolygon)
        return "a polygon just closed, but the next polygon press would go on with it";
    if (!state.Accepted) return "Accepted left cleared after the text dialog";
    return {};
}

// The drawing repainted from its list on an image of its own, the way a
// repaint of the whole drawing does it: white, then every shape in order.
std::string FirstDifferenceFromFullRepaint(Tmavelo& editor) {
    TImage& shown = *editor.Image;
    TImage reference(shown.Width(), shown.Height());
    TCanvas& canvas = reference.Canvas();
    canvas.Brush.SetStyle(bsClear);
    for (const auto& shape : editor.Shapes) {
        TImage* const image = shape->Image;
        shape->Image = &reference;
        DrawStoredShape(*shape);
        shape->Image = image;
    }
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            if (shown.Canvas().GetPixel(x, y) == canvas.GetPixel(x, y)) continue;
            return "the picture differs from a full repaint at " + std::to_string(x) + "," +
                   std::to_string(y);
        }
    }
    return {};
}

class StormTest : public WindowTest, public testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        answerer_ = new QTimer(qApp);
        QObject::connect(answerer_, &QTimer::timeout, answerer_, [this] { AnswerDialogs(); });
        answerer_->start(5);
    }

    // The storm's end: the dialogs that show now are the test's own, and an
    // answer still on its way is dropped.
    void StopAnswering() {
        answerer_->stop();
        stopped_ = true;
    }

    void TearDown() override {
        delete answerer_;
        QGuiApplication::setQuitOnLastWindowClosed(true);
        WindowTest::TearDown();
    }

    // Plays one storm; returns the first broken rule with the event that broke it.
    std::string Storm(unsigned seed) {
        random_.seed(seed);
        for (int i = 0; i < eventsPerStorm; ++i) {
            const std::size_t shapes = Editor().Shapes.size();
            const std::size_t undone = Editor().RedoList.size();
            const std::string event = Play(PickEvent());
            std::string broken = BrokenRule(Editor(), Form().SharedState());
            const bool repainted = Editor().Shapes.size() != shapes &&
                                   Editor().RedoList.size() != undone &&
                                   (lastEvent_ == Event::Undo || lastEvent_ == Event::Redo);
            if (broken.empty() && repainted) broken = FirstDifferenceFromFullRepaint(Editor());
            if (!broken.empty())
                return "event " + std::to_string(i) + " (" + event + "): " + broken;
        }
        ReleaseButtons();
        return {};
    }

private:
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool OneIn(int n) { return Uniform(1, n) == 1; }
    template <class T, std::size_t N>
    const T& PickFrom(const T (&items)[N]) {
        return items[std::size_t(Uniform(0, int(N) - 1))];
    }

    Event PickEvent() {
        int total = 0;
        for (const auto& [event, weight] : eventWeights) total += weight;
        int pick = Uniform(0, total - 1);
        for (const auto& [event, weight] : eventWeights) {
            if (pick < weight) return event;
            pick -= weight;
        }
        return Event::Move;
    }

    // Mostly on the drawing, sometimes well outside it.
    QPoint DrawingPoint() {
        if (OneIn(5)) return {Uniform(-100, 780), Uniform(-100, 420)};
        return {Uniform(0, 679), Uniform(0, 319)};
    }
    Qt::KeyboardModifiers Modifiers() { return OneIn(3) ? Qt::ShiftModifier : Qt::NoModifier; }
    Qt::MouseButton AnyButton() {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                           Qt::MiddleButton};
        return PickFrom(buttons);
    }
    static std::string Describe(const char* what, QPoint at) {
        return std::string(what) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }

    std::string Play(Event event) {
        lastEvent_ = event;
        switch (event) {
            case Event::Press:
                return Press();
            case Event::Move: {
                const QPoint at = DrawingPoint();
                QTest::mouseEvent(QTest::MouseMove, Form().Image1, Qt::NoButton, Modifiers(), at);
                return Describe("move", at);
            }
            case Event::Release:
                return Release();
            case Event::DoubleClick:
                return DoubleClick();
            case Event::ToolButton:
                return ToolButton();
            case Event::Palette:
                return Palette();
            case Event::WidthBox:
                return WidthBox();
            case Event::FillBox:
                return FillBox();
            case Event::Undo:
                Keys(QKeySequence("Ctrl+Z"));
                return "Ctrl+Z";
            case Event::Redo:
                Keys(QKeySequence("F4"));
                return "F4";
            case Event::Copy:
                Keys(QKeySequence("Ctrl+C"));
                return "Ctrl+C";
            case Event::MoreColours:
                if (!held_.empty()) return "no colour dialog while a button is held";
                Click(Form().More_colors);
                return "colour dialog";
            case Event::ObjectBox:
                return ObjectBox();
            case Event::RedButton:
                return RedButton();
            case Event::ObjectKey:
                return ObjectKey();
            case Event::Escape:
                QTest::keyClick(Form().Image1, Qt::Key_Escape, Modifiers());
                return "Escape";
            case Event::FileMenu:
                return FileMenu();
        }
        return {};
    }

    std::string Press() {
        const Qt::MouseButton button = AnyButton();
        if (std::find(held_.begin(), held_.end(), button) != held_.end()) return Release();
        const QPoint at = DrawingPoint();
        held_.push_back(button);
        QTest::mousePress(Form().Image1, button, Modifiers(), at);
        return Describe("press", at);
    }

    std::string Release() {
        if (held_.empty()) return "no button to release";
        const std::size_t which = std::size_t(Uniform(0, int(held_.size()) - 1));
        const Qt::MouseButton button = held_[which];
        held_.erase(held_.begin() + std::ptrdiff_t(which));
        const QPoint at = DrawingPoint();
        QTest::mouseRelease(Form().Image1, button, Modifiers(), at);
        return Describe("release", at);
    }

    // A click elsewhere releases its button, whether or not it was held on
    // the drawing.
    void Forget(Qt::MouseButton button) { std::erase(held_, button); }

    void ReleaseButtons() {
        while (!held_.empty()) Release();
    }

    std::string DoubleClick() {
        if (!held_.empty()) return "no double click while a button is held";
        const QPoint at = DrawingPoint();
        const Qt::MouseButton button = OneIn(4) ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseDClick(Form().Image1, button, Modifiers(), at);
        return Describe("double click", at);
    }

    std::string ToolButton() {
        QToolButton* const buttons[] = {
            Form().CeruzkaSpeedButton,      Form().Rovna_ciaraSpeedButton,
            Form().Elipsa_SpeedButton,      Form().Obdlznik_SpeedButton,
            Form().TextSpeedButton,         Form().PolygonSpeedButton,
            Form().Vyber_oblastSpeedButton, Form().Vyber_objektSpeedButton};
        QToolButton* const button = PickFrom(buttons);
        Click(button);
        Forget(Qt::LeftButton);
        return "tool button " + button->objectName().toStdString();
    }

    // Cells, grid lines and the pixels around the palette, with any buttons.
    std::string Palette() {
        const QPoint at(Uniform(-2, paletteWidth + 1), Uniform(-2, paletteHeight + 1));
        const Qt::MouseButton button = AnyButton();
        QTest::mousePress(Form().Paleta, button, Modifiers(), at);
        QTest::mouseRelease(Form().Paleta, button, Modifiers(), at);
        Forget(button);
        return Describe("palette", at);
    }

    std::string WidthBox() {
        QComboBox* const box = Form().HrubkaComboBox;
        if (!box->isEnabled() || !held_.empty()) return "width box not usable";
        if (OneIn(3)) {
            QLineEdit* const edit = box->lineEdit();
            edit->selectAll();
            const std::string typed = std::to_string(Uniform(-5, 300));
            QTest::keyClicks(edit, QString::fromStdString(typed));
            QTest::keyClick(edit, Qt::Key_Return);
            return "width typed " + typed;
        }
        const QString item = QString::number(Uniform(1, 52));
        ChooseItem(box, item);
        return "width " + item.toStdString();
    }

    std::string FillBox() {
        if (!held_.empty()) return "fill box not usable while a button is held";
        const QString item = OneIn(2) ? QString("Bez vyplne") : QString("Farba");
        ChooseItem(Form().Vypln_Styl_ComboBox, item);
        return "fill box " + item.toStdString();
    }

    // Any name of the object box's list, the first ("Žiaden") included; the
    // hand lets go of the drawing first.
    std::string ObjectBox() {
        ReleaseButtons();
        QComboBox* const box = Form().Vyber_objektyComboBox;
        if (box->count() == 0) return "object box empty";
        const QString item = box->itemText(Uniform(0, box->count() - 1));
        ChooseItem(box, item);
        return "object box " + item.toStdString();
    }

    // Up, down or delete, usable or not.
    std::string RedButton() {
        QToolButton* const buttons[] = {Form().O_uroven_vyssieSpeedButton,
                                        Form().O_uroven_nizsieSpeedButton,
                                        Form().Zmaz_objektSpeedButton};
        QToolButton* const button = PickFrom(buttons);
        Click(button);
        Forget(Qt::LeftButton);
        return "red button " + button->objectName().toStdString();
    }

    // The keys that move, restack and delete the chosen object, on the drawing.
    std::string ObjectKey() {
        const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                Qt::Key_Delete, Qt::Key_Backspace};
        const Qt::Key key = PickFrom(keys);
        QTest::keyClick(Form().Image1, key, Modifiers());
        return "key " + QKeySequence(key).toString().toStdString();
    }

    // New, Open, Save or Save As, through their menu items, once the hand has
    // let go of the drawing; the questions and dialogs they bring up are
    // answered by the answerer.
    std::string FileMenu() {
        ReleaseButtons();
        QAction* const items[] = {Form().Nov1, Form().Otvori1, Form().Uloi1, Form().Uloiako1};
        QAction* const item = PickFrom(items);
        item->trigger();
        return "file menu " + item->text().toStdString();
    }

    // Picks an item from a combo box's open list with the mouse.
    static void ChooseItem(QComboBox* box, const QString& text) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex item = list->model()->index(box->findText(text), 0);
        if (!item.isValid()) return box->hidePopup();
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }

    // Whatever modal dialog is up gets its answer, from the event loop rather
    // than from inside this tick: an answer can bring up a dialog of its own
    // (a file dialog asks whether to replace a file), and the ticks go on in
    // that dialog's loop to answer it. The font dialog that the text dialog
    // opens is answered from inside that answer.
    void AnswerDialogs() {
        QWidget* const modal = QApplication::activeModalWidget();
        if (answerPending_ || modal == nullptr || !modal->isVisible()) return;
        answerPending_ = true;
        QTimer::singleShot(0, answerer_, [this, dialog = QPointer<QWidget>(modal)] {
            answerPending_ = false;
            if (!stopped_ && dialog && dialog->isVisible()) Answer(*dialog);
        });
    }

    void Answer(QWidget& modal) {
        if (auto* text = qobject_cast<TFunkciaTextForm*>(&modal)) {
            AnswerTextDialog(*text);
        } else if (auto* colours = qobject_cast<QColorDialog*>(&modal)) {
            colours->setCurrentColor(QColor(Uniform(0, 255), Uniform(0, 255), Uniform(0, 255)));
            Finish(*colours);
        } else if (auto* files = qobject_cast<QFileDialog*>(&modal)) {
            AnswerFileDialog(*files);
        } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            AnswerMessageBox(*box);
        }
    }

    // A name of the storm's folder typed and taken, or the dialog ended
    // without one. A name the open dialog does not take leaves it up for the
    // next tick.
    void AnswerFileDialog(QFileDialog& dialog) {
        if (OneIn(4)) return Finish(dialog);
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        if (field == nullptr) return dialog.reject();
        field->setText(folder_.filePath(PickFrom(fileNames)));
        static_cast<QDialog&>(dialog).accept();
    }

    // The question about unsaved changes, a file's error, whether to replace
    // a file: any of the box's buttons, Esc or the frame's close button.
    void AnswerMessageBox(QMessageBox& box) {
        const QList<QAbstractButton*> buttons = box.buttons();
        if (buttons.isEmpty() || OneIn(5)) return Finish(box);
        buttons[Uniform(0, int(buttons.size()) - 1)]->click();
    }

    void AnswerTextDialog(TFunkciaTextForm& dialog) {
        if (OneIn(4)) {
            WhenModalShows<TFontDialogForm>([this](TFontDialogForm& fonts) {
                ChooseAnyFont(fonts);
                Finish(fonts);
            });
            Push(dialog.Vyberfont);
        }
        QString text = QString::fromUtf8(PickFrom(typedTexts));
        if (OneIn(10)) text = text.repeated(Uniform(20, 200));
        dialog.FunkciaTextEdit->insert(text);
        switch (Uniform(0, 3)) {
            case 0:
            case 1:
                return Push(dialog.OKBitBtn);
            case 2:
                return Push(dialog.CancelBitBtn);
            default:
                return Finish(dialog);
        }
    }

    // Any family, style, size, effects and colour the font dialog offers,
    // and now and then a size typed out of range.
    void ChooseAnyFont(TFontDialogForm& fonts) {
        PickRow(*fonts.FamilyList);
        PickRow(*fonts.StyleList);
        fonts.SizeEdit->setText(QString::number(OneIn(8) ? Uniform(-5000, 5000) : Uniform(1, 72)));
        fonts.UnderlineBox->setChecked(OneIn(3));
        fonts.StrikeOutBox->setChecked(OneIn(3));
        if (fonts.ColorBox->count() > 0)
            fonts.ColorBox->setCurrentIndex(Uniform(0, fonts.ColorBox->count() - 1));
    }

    void PickRow(QListWidget& list) {
        if (list.count() > 0) list.setCurrentRow(Uniform(0, list.count() - 1));
    }

    // A dialog's button is pushed as from the keyboard: the dialog can come
    // up in the middle of a press or a double click on the drawing, while
    // the mouse is still busy there.
    static void Push(QPushButton* button) { button->click(); }

    // OK, Cancel, Esc or the frame's close button.
    void Finish(QDialog& dialog) {
        switch (Uniform(0, 3)) {
            case 0:
                return dialog.accept();
            case 1:
                return dialog.reject();
            case 2:
                return QTest::keyClick(&dialog, Qt::Key_Escape);
            default:
                dialog.close();
        }
    }

    std::mt19937 random_;
    std::vector<Qt::MouseButton> held_;
    Event lastEvent_ = Event::Move;
    QTimer* answerer_ = nullptr;
    bool answerPending_ = false;
    bool stopped_ = false;
    QTemporaryDir folder_;
};

std::vector<unsigned> StormSeeds() {
    if (const char* seed = std::getenv("MAVELO_STORM_SEED")) return {unsigned(std::stoul(seed))};
    return {1, 2, 3};
}

// Each storm runs on a fresh window, which is then closed as a user closes it,
// letting the drawing go when asked.
TEST_P(StormTest, EditorStaysConsistent) {
    const unsigned seed = GetParam();
    EXPECT_EQ(Storm(seed), "") << "storm seed " << seed << "; MAVELO_STORM_SEED=" << seed
                               << " replays it";
    StopAnswering();
    if (Form().HasUnsavedChanges()) {
        WhenModalShows<QMessageBox>(
            [](QMessageBox& question) { question.button(QMessageBox::Discard)->click(); });
    }
    Form().close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, testing::ValuesIn(StormSeeds()));

}  // namespace
