#pragma once

// The main window: the tool panel, the drawing, the menus and the status bar.
// It owns the drawing's image, the flags it shares with the editor and the
// text dialog, the editor itself and the clipboard the copy command fills,
// and turns the user's actions into editor calls.

#include "core/KresliaciUnit.h"
#include "core/PalettePicture.h"
#include "core/StyleBoxes.h"
#include "format/PictureExport.h"
#include "format/SavedState.h"
#include "platform/Bitmap.h"
#include "platform/Clipboard.h"
#include "platform/Image.h"
#include "ui/FunkciaTextUnit.h"

#include <QList>
#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QButtonGroup;
class QColorDialog;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QToolButton;
class TInUseComboBox;
class TObjectListModel;
class TRecoveryKeeper;
struct TLeftCopies;
struct TRecoveryTimes;
class TPictureView;
class TSaveFileDialog;
enum class TSaveChoice;
struct TMenuItem;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The clipboard defaults to the desktop's; a test hands in its own.
    explicit TMainForm(std::unique_ptr<TClipboard> clipboard = MakeSystemClipboard());
    ~TMainForm() override;

    const TSharedState& SharedState() const { return state_; }
    // Opens the drawing in the .mvl file at `path` in place of the current
    // one, without asking about unsaved changes. On failure the user is told
    // why and the drawing stays as it was; the result says which.
    bool OpenDrawingFile(const QString& path);
    // The drawing the command line names: opened, or a new drawing under its
    // name when no file has it yet but its folder exists.
    bool OpenOrStartDrawingFile(const QString& path);
    // The drawing differs from the one last opened or saved as .mvl (an empty
    // one at start and after New).
    bool HasUnsavedChanges() const;
    // The drawing's own .mvl file, absolute; empty while it has none.
    const QString& DrawingFile() const { return drawingFile_; }
    // Keeps recovery copies of the drawing in `folder` from now on, after
    // offering the copies other Mavelo processes left there when they ended
    // without cleaning up. True when one of them is now the drawing.
    bool KeepRecoveryCopies(const QString& folder, const TRecoveryTimes& times);
    // Null until KeepRecoveryCopies.
    TRecoveryKeeper* Recovery() { return recovery_.get(); }
    // The text of the status bar's only panel.
    QString StatusText() const;
    // The file dialogs and the colour dialog, each built on first use; until
    // then OpenDialog1, SaveDialog2 and PaletaColorDialog are null.
    QFileDialog* OpenDialog();
    QFileDialog* PictureDialog();
    TSaveFileDialog* SaveDialog();
    QColorDialog* ColorDialog();

    // Controls, in the window's declaration order. Qt owns them through their
    // parents; these are plain references to them.
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* PictureDialog1 = nullptr;
    QColorDialog* PaletaColorDialog = nullptr;
    QList<QIcon> ImageList1;
    TPictureView* Image1 = nullptr;
    QFrame* NastrojePanel = nullptr;
    TPictureView* Paleta = nullptr;
    QLabel* ObrysLabel = nullptr;
    TPictureView* Obrys_Image = nullptr;
    TPictureView* Vypln_Image = nullptr;
    QLabel* Vypln_Label = nullptr;
    QToolButton* CeruzkaSpeedButton = nullptr;
    QToolButton* Rovna_ciaraSpeedButton = nullptr;
    QToolButton* Elipsa_SpeedButton = nullptr;
    QToolButton* Obdlznik_SpeedButton = nullptr;
    QToolButton* TextSpeedButton = nullptr;
    QToolButton* PolygonSpeedButton = nullptr;
    QToolButton* Vyber_oblastSpeedButton = nullptr;
    QToolButton* Vyber_objektSpeedButton = nullptr;
    TInUseComboBox* HrubkaComboBox = nullptr;
    QPushButton* More_colors = nullptr;
    TInUseComboBox* Vypln_Styl_ComboBox = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Sbor1 = nullptr;
    QAction* Nov1 = nullptr;
    QAction* Otvori1 = nullptr;
    QAction* Uloi1 = nullptr;
    QAction* Uloiako1 = nullptr;
    QMenu* Nedavne1 = nullptr;
    QAction* Koniec1 = nullptr;
    QMenu* pravy1 = nullptr;
    QAction* Sp1 = nullptr;
    QAction* Opakova1 = nullptr;
    QAction* Ciara1 = nullptr;
    QAction* Kopirovat = nullptr;
    QAction* Vystrihnut = nullptr;
    QAction* Prilepit = nullptr;
    QAction* Duplikovat = nullptr;
    QAction* Vybrat_vsetko = nullptr;
    QAction* Vlozit_obrazok = nullptr;
    // The choice of arrowheads: the next lines', or the chosen line's.
    QAction* Ciara2 = nullptr;
    QAction* Bez_sipky1 = nullptr;
    QAction* Sipka_na_konci1 = nullptr;
    QAction* Sipka_na_zaciatku1 = nullptr;
    QAction* Sipky_na_oboch1 = nullptr;
    TSaveFileDialog* SaveDialog2 = nullptr;
    QLabel* Vyber_objekty_Label1 = nullptr;
    TInUseComboBox* Vyber_objektyComboBox = nullptr;
    QToolButton* O_uroven_vyssieSpeedButton = nullptr;
    QToolButton* O_uroven_nizsieSpeedButton = nullptr;
    QToolButton* Zmaz_objektSpeedButton = nullptr;
    // The picture's size and how the view shows it (MainForm_View.cpp).
    QMenu* Obrazok1 = nullptr;
    QAction* VelkostObrazka = nullptr;
    QMenu* Zobrazit1 = nullptr;
    QAction* Mriezka = nullptr;

private:
    // Declared before the editor, which refers to all three.
    std::unique_ptr<TClipboard> clipboard_;
    TSharedState state_;
    TImage image_{680, 320};

public:
    Tmavelo Editor{image_, state_, *clipboard_};
    // Created hidden after the window has set itself up.
    std::unique_ptr<TFunkciaTextForm> FunkciaTextForm;

    // Handlers.
    void Image1MouseDown(std::int32_t x, std::int32_t y, TShiftState shift);
    void Image1MouseMove(std::int32_t x, std::int32_t y, TShiftState shift);
    void Image1MouseUp(std::int32_t x, std::int32_t y);
    void Image1DblClick();
    void Nov1Click();
    void Otvori1Click();
    void Uloi1Click();
    void Uloiako1Click();
    void CeruzkaSpeedButtonClick();
    void Rovna_ciaraSpeedButtonClick();
    void Elipsa_SpeedButtonClick();
    void Obdlznik_SpeedButtonClick();
    void TextSpeedButtonClick();
    void PolygonSpeedButtonClick();
    void Vyber_oblastSpeedButtonClick();
    void Vyber_objektSpeedButtonClick();
    void Sp1Click();
    void Opakova1Click();
    void KopirovatClick();
    void VystrihnutClick();
    void PrilepitClick();
    void DuplikovatClick();
    void Vybrat_vsetkoClick();
    void Vlozit_obrazokClick();
    void SipkaClick(TLineHeads heads);
    void PaletaMouseDown(std::int32_t x, std::int32_t y, TShiftState shift);
    void More_colorsClick();
    void HrubkaComboBoxSelect();
    void Vypln_Styl_ComboBoxChange();
    void Vyber_objektyComboBoxSelect(int item);
    void O_uroven_vyssieSpeedButtonClick();
    void O_uroven_nizsieSpeedButtonClick();
    void Zmaz_objektSpeedButtonClick();
    void VelkostObrazkaClick();
    // Sets the picture's size as the dialog would: one step of the history.
    void SetPictureSize(QSize size);
    // The object tool's keys on the drawing; true for a key it took.
    bool Image1KeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    // Escape reaches the window from the drawing, which has the keyboard
    // after a press on it.
    void keyPressEvent(QKeyEvent* event) override;
    // Closing the window asks about unsaved changes first.
    void closeEvent(QCloseEvent* event) override;
    // A drawing dragged from a file manager opens (MainForm_Desktop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class TWidthBox { Enabled, Disabled, Unchanged };

    // Building the window, by topic (MainForm_*.cpp).
    void BuildWindow();
    void BuildToolPanel();
    void BuildToolButtons();
    void BuildPaletteControls();
    void BuildComboBoxes();
    void BuildObjectControls();
    void BuildDrawing(QWidget* client);
    void BuildMenus();
    void BuildViewMenus();
    void AddMenuItem(QMenu* menu, const TMenuItem& item);
    void OpenFirstMenuOnF10();
    void BuildArrowItems();
    void BuildDesktopMenuItems();
    void BuildStatusBar();
    void SetTabOrder();
    void TakeFocusOnPresses();
    void PlaceOnScreen();
    void ConnectHandlers();
    void ConnectToolButtons();
    void SetToolFocusPolicies();
    void ConnectPaletteControls();
    void ConnectObjectControls();

    void FormCreate();
    void ChooseTool(TTool tool, TWidthBox widthBox);
    void TextEntryStep();
    // Shows `color` in an indicator through its canvas's brush and DrawSwatch.
    static void ShowInIndicator(TBitmap& picture, TColor color, bool noFill);
    std::optional<TColor> RunColorDialog();

    // The drawing's file (MainForm_Files.cpp).
    bool AskToSaveChanges();
    bool SaveChanges();
    std::optional<QString> AskWhereToSave(TSaveChoice choice);
    bool SaveDrawingAs();
    bool SaveDrawingTo(const QString& path);
    bool ExportPictureTo(const QString& path, TPictureType type);
    void DrawingReplaced(const QString& fileName);
    void ShowFileError(const QString& text);
    // The recent drawings and dropped files (MainForm_Desktop.cpp).
    void ShowRecentDrawings();
    void OpenRecentDrawing(const QString& path);
    void OpenDroppedFile(const QString& path);
    // Recovery copies (MainForm_Recovery.cpp).
    bool OfferLeftCopies(TLeftCopies& left);
    bool RestoreLeftCopy(TLeftCopies& left);
    void TellSetAside(int setAside);
    // The title and the object controls, after anything that may have
    // changed the drawing or the chosen object.
    void ShowDrawingState();

    // The chosen object (MainForm_Objects.cpp): the box names it, the red
    // buttons can be used where they would act on it, the drawing marks it.
    void ShowChosenObject();
    void ShowChosenMark();
    void ShowChosenCount(std::size_t count);
    // Over a handle of the chosen object the pointer takes its resize shape.
    void ShowHandleCursor(std::int32_t x, std::int32_t y);

    // Objects through the clipboard (MainForm_Clipboard.cpp); false when the
    // user was told why the copy failed.
    bool CopyObject();
    void ShowClipboardError(const char* name, const QString& text);
    // A picture from elsewhere as a picture object (MainForm_Pictures.cpp):
    // from the clipboard's data, a file inserted or dropped. False when the
    // user was told why it did not come in; nothing changed then.
    void BuildPictureItems();
    bool PastePicture(const QByteArray& encoded);
    bool InsertPictureFile(const QString& path);
    // The picture pixel at the top-left of what the view shows.
    TPoint VisiblePictureCorner() const;
    // Whether a picture of this size may take the picture's size, asked
    // when it is larger; none to keep the size.
    std::optional<TPoint> SizeForPicture(const TBitmap& pixels);
    // The chosen text's words and font through the text dialog
    // (MainForm_TextEdit.cpp): a double click's release on a text with the
    // object tool, or Enter. False when no text is chosen.
    bool EditChosenText();
    // Set by the double click of the object tool, for its release.
    bool editTextOnRelease_ = false;

    // The colour indicators and the width and fill-style boxes show `shown`
    // (MainForm_Palette.cpp): the chosen object's style, or the next shapes'.
    void ShowStyleBoxes(const TStyleShown& shown);
    void ShowOutlineIndicator(const TStyleShown& shown);
    void ShowFillIndicator(const TStyleShown& shown);
    void ShowFillStyleBox(TFillStyle style);
    void ShowWidthBox(std::optional<std::int32_t> width);
    // The choice of arrowheads shows the heads in force; none can be chosen
    // while the chosen object is no line (MainForm_Arrows.cpp).
    void ShowArrowItems();
    // After a pick: a change to the chosen object shows as any change to the
    // drawing does.
    void ShowPick(const TStyleShown& shown, bool objectChosen);

    TBitmap paletaPicture_{paletteWidth, paletteHeight};
    TBitmap obrysPicture_{21, 21};
    TBitmap vyplnPicture_{21, 21};
    QButtonGroup* toolGroup_ = nullptr;
    // The application's focus changes reach the tool set only while the
    // window is whole: the window ends it before its controls go.
    QMetaObject::Connection toolFocusWatch_;
    QLabel* statusPanel_ = nullptr;
    QString drawingFile_;
    TSavedState saved_;
    std::unique_ptr<TRecoveryKeeper> recovery_;
    TObjectListModel* objectList_ = nullptr;
    // Declared after the editor, which it acts on.
    TStyleBoxes styleBoxes_{Editor};
    // What the indicators show; none before they are first painted.
    std::optional<TStyleShown> styleShown_;
    // The width box was disabled for a chosen object that has no width of its
    // own, and is enabled again once the width box applies.
    bool widthBoxHeldBack_ = false;
    // The chosen object's handles as its mark shows them.
    std::vector<THandlePlace> chosenHandles_;
};
