// Recovery copies through the real window: when a copy is made and when it
// goes, the question at start and its three answers, and a folder that
// cannot be written.
#include "LeftRecoveryCopy.h"
#include "WindowTest.h"

#include "format/DrawingFile.h"
#include "format/RegularFile.h"
#include "ui/mainwindow/RecoveryKeeper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace {

using namespace std::chrono_literals;

const TRecoveryTimes shortTimes{60ms, 400ms};

class RecoveryWindowTest : public WindowTest {
protected:
    // The window lets its lock go before the folder goes.
    void TearDown() override {
        WindowTest::TearDown();
        form_.reset();
    }

    QString Folder() const { return folder_.filePath("state/mavelo/recovery"); }
    QString OwnCopy() { return Form().Recovery()->Store().CopyPath(); }

    void DrawRectangle(QPoint from, QPoint to) {
        Click(Form().Obdlznik_SpeedButton);
        Drag(from, to);
    }

    // The question's answer, after checking its buttons.
    void Answer(const char* button, QString* text = nullptr) {
        WhenModalShows<QMessageBox>([button, text](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), "RecoveryQuestion");
            ASSERT_NE(box.defaultButton(), nullptr);
            EXPECT_EQ(box.defaultButton()->text(), "Obnoviť");
            QStringList names;
            for (QAbstractButton* each : box.buttons()) names << each->text();
            names.sort();
            EXPECT_EQ(names, QStringList({"Neskôr", "Obnoviť", "Zahodiť"}));
            if (text) *text = box.text() + '\n' + box.informativeText();
            box.findChild<QPushButton*>(button)->click();
        });
    }

    // A drawing another Mavelo left: two rectangles, its file named.
    TStoredDrawing LeftDrawing() {
        TStoredShape box;
        box.Kind = kindRectangle;
        box.PenWidth = 3;
        box.X1 = 10, box.Y1 = 10, box.X2 = 200, box.Y2 = 100;
        TStoredShape other = box;
        other.FillColor = clRed;
        other.X1 = 50, other.Y1 = 60;
        return {{box, other}};
    }
    QString LeaveCopy(const QString& drawingFile) {
        const TRecoveryHeader header{drawingFile,
                                     QDateTime::fromString("2026-05-04T08:09:10Z", Qt::ISODate), 0};
        return LeaveDeadCopies(Folder(), {{header, LeftDrawing()}});
    }

    QTemporaryDir folder_;
};

TStoredDrawing CopiedDrawing(const QString& path) {
    TFormatResult<QByteArray> bytes = ReadRegularFile(path);
    if (!std::holds_alternative<QByteArray>(bytes)) return {};
    auto copy = RecoveryCopyFromBytes(std::get<QByteArray>(bytes));
    return std::holds_alternative<TRecoveryCopy>(copy) ? std::get<TRecoveryCopy>(copy).Drawing
                                                       : TStoredDrawing{};
}

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

}  // namespace

// A copy a short while after a change, never while the button is held, and
// none while nothing changed; it goes after a save and after New without
// saving.
TEST_F(RecoveryWindowTest, ACopyFollowsTheUnsavedChangesAndGoesWithThem) {
    EXPECT_FALSE(Form().KeepRecoveryCopies(Folder(), shortTimes));
    QTest::qWait(150);
    EXPECT_FALSE(Exists(OwnCopy()));

    Click(Form().Obdlznik_SpeedButton);
    Press({20, 20});
    MoveTo({80, 70});
    QTest::qWait(600);  // past the longest wait
    EXPECT_FALSE(Exists(OwnCopy())) << "copied in the middle of a gesture";
    Release({100, 80});
    QTRY_VERIFY_WITH_TIMEOUT(Exists(OwnCopy()), 10000);
    EXPECT_EQ(CopiedDrawing(OwnCopy()), StoreShapes(Editor().Shapes));
    // The next copy waits for a change.
    const QDateTime made = QFileInfo(OwnCopy()).lastModified();
    QTest::qWait(300);
    EXPECT_EQ(QFileInfo(OwnCopy()).lastModified(), made);

    const QString file = folder_.filePath("kresba.mvl");
    ASSERT_FALSE(SaveEditorDrawing(Editor(), file).has_value());
    ASSERT_TRUE(Form().OpenDrawingFile(file));
    EXPECT_FALSE(Exists(OwnCopy()));
    DrawRectangle({30, 30}, {90, 90});
    QTRY_VERIFY_WITH_TIMEOUT(Exists(OwnCopy()), 10000);
    Form().Uloi1Click();
    EXPECT_FALSE(Exists(OwnCopy()));

    DrawRectangle({40, 30}, {90, 90});
    QTRY_VERIFY_WITH_TIMEOUT(Exists(OwnCopy()), 10000);
    WhenModalShows<QMessageBox>(
        [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
    Form().Nov1Click();
    EXPECT_FALSE(Exists(OwnCopy()));

    // Closed without saving: nothing is left for the next start.
    DrawRectangle({50, 30}, {90, 90});
    QTRY_VERIFY_WITH_TIMEOUT(Exists(OwnCopy()), 10000);
    const QString copy = OwnCopy();
    WhenModalShows<QMessageBox>(
        [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
    EXPECT_TRUE(Form().close());
    form_.reset();
    EXPECT_FALSE(Exists(copy));
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

// Changes that go on without a pause, each sooner than the quiet wait, are
// copied at the longest wait. The quiet wait is longer than the test may
// run, so only the longest wait can make the copy, however slow the machine.
TEST_F(RecoveryWindowTest, ChangesWithoutAPauseAreCopiedAtTheLongestWait) {
    Form().KeepRecoveryCopies(Folder(), {10min, 400ms});
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; !Exists(OwnCopy()) && clock.elapsed() < 20000; ++i) {
        DrawRectangle({10 + i % 50, 10}, {100, 100});
        QTest::qWait(100);
    }
    EXPECT_TRUE(Exists(OwnCopy()));
}

// Restore: the left drawing, unsaved under its own file's name, the file
// itself untouched; the copy is this Mavelo's now. Discard: gone. Later:
// left for the next start.
TEST_F(RecoveryWindowTest, TheQuestionsAnswers) {
    const QString file = folder_.filePath("dom.mvl");
    {
        QFile original(file);
        ASSERT_TRUE(original.open(QIODevice::WriteOnly));
        original.write("nie je to kresba");
    }
    const QString session = LeaveCopy(file);
    ASSERT_FALSE(session.isEmpty());
    const QString left = QDir(Folder()).filePath(session + ".mvl-recovery");

    QString text;
    Answer("LaterButton", &text);
    EXPECT_FALSE(Form().KeepRecoveryCopies(Folder(), shortTimes));
    EXPECT_TRUE(text.contains("„dom.mvl“ v priečinku " + folder_.path())) << text.toStdString();
    EXPECT_TRUE(text.contains("4. 5. 2026")) << text.toStdString();
    EXPECT_TRUE(Exists(left));
    EXPECT_TRUE(Editor().Shapes.empty());

    form_ = std::make_unique<TMainForm>();
    Answer("RestoreButton");
    EXPECT_TRUE(Form().KeepRecoveryCopies(Folder(), shortTimes));
    EXPECT_EQ(StoreShapes(Editor().Shapes), LeftDrawing());
    EXPECT_EQ(Form().windowTitle(), "*dom.mvl – Mavelo");
    EXPECT_EQ(Form().DrawingFile(), file);
    EXPECT_FALSE(Exists(left));
    TFormatResult<QByteArray> original = ReadRegularFile(file);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(original));
    EXPECT_EQ(std::get<QByteArray>(original), "nie je to kresba");
    // Should this Mavelo die now, the copy counts the restore.
    TFormatResult<QByteArray> own = ReadRegularFile(OwnCopy());
    ASSERT_TRUE(std::holds_alternative<QByteArray>(own));
    const auto copy = RecoveryCopyFromBytes(std::get<QByteArray>(own));
    ASSERT_TRUE(std::holds_alternative<TRecoveryCopy>(copy));
    EXPECT_EQ(std::get<TRecoveryCopy>(copy).Header.Restored, 1);
    EXPECT_EQ(std::get<TRecoveryCopy>(copy).Drawing, LeftDrawing());

    const QString another = LeaveCopy("");
    form_ = std::make_unique<TMainForm>();
    Answer("DiscardButton", &text);
    EXPECT_FALSE(Form().KeepRecoveryCopies(Folder(), shortTimes));
    EXPECT_TRUE(text.contains("Nová kresba")) << text.toStdString();
    EXPECT_FALSE(Exists(QDir(Folder()).filePath(another + ".mvl-recovery")));
    EXPECT_TRUE(Editor().Shapes.empty());
}

// A folder that cannot be written: the drawing goes on, the status bar says
// so once, and a copy is written once the folder can be.
TEST_F(RecoveryWindowTest, AFolderThatCannotBeWrittenIsToldOnce) {
    const QString blocked = folder_.filePath("state");
    {
        QFile inTheWay(blocked);  // a file where the folder would be
        ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    }
    Form().KeepRecoveryCopies(Folder(), shortTimes);
    DrawRectangle({20, 20}, {60, 60});
    const QString note = "Záložné kópie kresby sa nedajú ukladať.";
    QTRY_VERIFY_WITH_TIMEOUT(Form().StatusText().startsWith(note), 10000);
    MoveTo({5, 5});
    DrawRectangle({30, 20}, {70, 60});
    QTest::qWait(300);
    EXPECT_FALSE(Form().StatusText().startsWith(note)) << "told twice";
    EXPECT_EQ(Editor().Shapes.size(), 2u);

    ASSERT_TRUE(QFile::remove(blocked));
    DrawRectangle({40, 20}, {80, 60});
    QTRY_VERIFY_WITH_TIMEOUT(Exists(OwnCopy()), 10000);
}

// A full 64 KiB disk as the state folder: the drawing goes on, the note shows
// once however many copies fail, and a copy is written once there is room.
TEST_F(RecoveryWindowTest, AFullDiskIsToldOnceAndTheDrawingGoesOn) {
    const QString state = folder_.filePath("state");
    QDir().mkpath(state);
    if (mount("tmpfs", QFile::encodeName(state).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
    const auto unmount = qScopeGuard([&] {
        form_.reset();
        umount2(QFile::encodeName(state).constData(), MNT_DETACH);
    });
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile filler(QDir(state).filePath("plný"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
    }
    filler.close();

    Form().KeepRecoveryCopies(Folder(), shortTimes);
    const QString note = "Záložné kópie kresby sa nedajú ukladať.";
    int told = 0;
    for (int i = 0; i < 5; ++i) {
        DrawRectangle({20 + 10 * i, 20}, {300, 200});
        QTest::qWait(200);
        if (Form().StatusText().startsWith(note)) ++told;
        MoveTo({5, 5});  // the position takes the note's place
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Editor().Shapes.size(), 5u);
    EXPECT_FALSE(Exists(OwnCopy()));

    ASSERT_TRUE(filler.remove());
    DrawRectangle({20, 30}, {300, 200});
    QTRY_VERIFY_WITH_TIMEOUT(Exists(OwnCopy()), 10000);
    EXPECT_EQ(CopiedDrawing(OwnCopy()), StoreShapes(Editor().Shapes));
}

// Copies that do not read, however they were cut or damaged, are never
// offered; the start says where they were put.
TEST_F(RecoveryWindowTest, CopiesSetAsideAreToldAtStart) {
    const QString session = LeaveCopy("");
    ASSERT_FALSE(session.isEmpty());
    QFile::resize(QDir(Folder()).filePath(session + ".mvl-recovery"), 40);
    QString told;
    WhenModalShows<QMessageBox>([&told](QMessageBox& box) {
        EXPECT_EQ(box.objectName(), "RecoverySetAsideMessage");
        told = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(Form().KeepRecoveryCopies(Folder(), shortTimes));
    EXPECT_TRUE(told.contains("(1)") && told.contains(Folder())) << told.toStdString();
    EXPECT_TRUE(Editor().Shapes.empty());

    // Beside a copy that reads, the question itself says so.
    const QString bad = LeaveCopy("");
    QFile::resize(QDir(Folder()).filePath(bad + ".mvl-recovery"), 40);
    LeaveCopy("");
    form_ = std::make_unique<TMainForm>();
    Answer("RestoreButton", &told);
    EXPECT_TRUE(Form().KeepRecoveryCopies(Folder(), shortTimes));
    EXPECT_TRUE(told.contains("(1)") && told.contains(Folder())) << told.toStdString();
    EXPECT_EQ(StoreShapes(Editor().Shapes), LeftDrawing());
}
