// What a desktop program is expected to do, through the real window: the
// File menu's recent drawings (and the desktop's recently-used list, as GLib
// and so GTK read it), "Koniec", a drawing named before its file exists, and
// files dropped from a file manager.
#include "WindowTest.h"

#include "format/DrawingFile.h"

#include <glib.h>

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <variant>

namespace {

// Each test with settings and a desktop list of its own, empty at the start.
class DesktopHabitsTest : public WindowTest {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            kept_.push_back({name, qgetenv(name)});
            qputenv(name, home_.filePath(name).toLocal8Bit());
        }
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        for (const auto& [name, value] : kept_) qputenv(name, value);
    }

    QString PathOf(const QString& name) const { return folder_.filePath(name); }
    QString DesktopList() const { return home_.filePath("XDG_DATA_HOME/recently-used.xbel"); }

    // A drawing of one rectangle in the folder, made through the window: a
    // new name, drawn on, saved with Ctrl+S.
    void MakeDrawing(const QString& name) {
        if (Form().HasUnsavedChanges()) AnswerQuestion(QMessageBox::Discard);
        Form().Nov1->trigger();
        ASSERT_TRUE(Form().OpenOrStartDrawingFile(PathOf(name)));
        Click(Form().Obdlznik_SpeedButton);
        Drag({10, 10}, {60, 40});
        Form().Uloi1->trigger();
        ASSERT_FALSE(Form().HasUnsavedChanges());
    }

    // The recent drawings as the File menu shows them when it opens.
    QStringList RecentItems() {
        emit Form().Sbor1 -> aboutToShow();
        QStringList names;
        for (QAction* item : Form().Nedavne1->actions()) names << item->text();
        return names;
    }
    QAction* RecentItem(const QString& name) {
        emit Form().Sbor1 -> aboutToShow();
        for (QAction* item : Form().Nedavne1->actions())
            if (item->text() == name) return item;
        ADD_FAILURE() << "no recent item " << name.toStdString();
        return nullptr;
    }

    void AnswerQuestion(QMessageBox::StandardButton button) {
        WhenModalShows<QMessageBox>([button](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), "UnsavedChangesQuestion");
            box.button(button)->click();
        });
    }
    void ExpectFileError(QString* text) {
        WhenModalShows<QMessageBox>([text](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), "FileErrorMessage");
            *text = box.text();
            box.accept();
        });
    }
    // The message opening `path` gives, from the Open path itself.
    QString OpenMessage(const QString& path) {
        QString message;
        ExpectFileError(&message);
        EXPECT_FALSE(Form().OpenDrawingFile(path));
        return message;
    }

    QTemporaryDir home_;
    QTemporaryDir folder_;
    std::vector<std::pair<const char*, QByteArray>> kept_;
};

TEST_F(DesktopHabitsTest, OpeningAndSavingPutADrawingFirstAndTenAreKept) {
    EXPECT_EQ(RecentItems(), QStringList());
    EXPECT_FALSE(Form().Nedavne1->menuAction()->isEnabled()) << "nothing to offer";
    MakeDrawing("a.mvl");
    MakeDrawing("b.mvl");
    EXPECT_EQ(RecentItems(), QStringList({"b.mvl", "a.mvl"}));
    EXPECT_TRUE(Form().Nedavne1->menuAction()->isEnabled());
    EXPECT_EQ(Form().Nedavne1->title(), "N&edávne kresby");
    ASSERT_TRUE(Form().OpenDrawingFile(PathOf("a.mvl")));
    EXPECT_EQ(RecentItems(), QStringList({"a.mvl", "b.mvl"}));
    // The folder is in the hint; an item opens its drawing after the question.
    QAction* b = RecentItem("b.mvl");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->toolTip(), QDir::toNativeSeparators(folder_.path()));
    Drag({100, 100}, {120, 120});
    AnswerQuestion(QMessageBox::Discard);
    b->trigger();
    EXPECT_EQ(Form().DrawingFile(), PathOf("b.mvl"));

    for (int i = 0; i < 11; ++i) MakeDrawing(QString("k%1&.mvl").arg(i));
    QStringList newest;
    for (int i = 10; i > 0; --i) newest << QString("k%1&&.mvl").arg(i);
    EXPECT_EQ(RecentItems(), newest) << "the ten newest, '&' shown as itself";
}

TEST_F(DesktopHabitsTest, AMissingDrawingIsToldAsOpeningItAndLeavesTheList) {
    MakeDrawing("a.mvl");
    MakeDrawing("b.mvl");
    const QString expected = OpenMessage(PathOf("nie.mvl"));
    ASSERT_TRUE(QFile::remove(PathOf("a.mvl")));
    QAction* a = RecentItem("a.mvl");
    ASSERT_NE(a, nullptr);
    QString message;
    ExpectFileError(&message);
    a->trigger();
    EXPECT_EQ(message, QString(expected).replace("nie.mvl", "a.mvl"));
    EXPECT_EQ(Form().DrawingFile(), PathOf("b.mvl"));
    EXPECT_EQ(RecentItems(), QStringList({"b.mvl"}));
}

// The settings file is the user's to edit: what is no absolute path, or a
// path again, is left out, and at most ten are offered.
TEST_F(DesktopHabitsTest, TheSettingsFilesListIsCheckedAsItIsRead) {
    QDir().mkpath(home_.filePath("XDG_CONFIG_HOME/mavelo"));
    QFile settings(home_.filePath("XDG_CONFIG_HOME/mavelo/mavelo.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    QByteArray paths = "relative.mvl, /k/a.mvl, /k/./a.mvl, , /k/b.mvl";
    for (int i = 0; i < 12; ++i) paths += ", /k/" + QByteArray::number(i) + ".mvl";
    settings.write("[General]\nRecentDrawings=" + paths + "\n");
    settings.close();
    QStringList expected{"a.mvl", "b.mvl"};
    for (int i = 0; i < 8; ++i) expected << QString("%1.mvl").arg(i);
    EXPECT_EQ(RecentItems(), expected);
}

// The desktop's list, read by GLib's bookmark reader, which GTK's recent
// files and file choosers read it with.
TEST_F(DesktopHabitsTest, TheDesktopsListHoldsTheDrawingAndKeepsOthersEntries) {
    QDir().mkpath(QFileInfo(DesktopList()).path());
    QFile other(DesktopList());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file:///tmp/list.txt" added="2026-01-02T03:04:05Z"
            modified="2026-01-02T03:04:05Z" visited="2026-01-02T03:04:05Z">
    <info><metadata owner="http://freedesktop.org">
      <mime:mime-type type="text/plain"/>
      <bookmark:applications>
        <bookmark:application name="gedit" exec="'gedit %u'"
            modified="2026-01-02T03:04:05Z" count="3"/>
      </bookmark:applications>
    </metadata></info>
  </bookmark>
</xbel>
)");
    other.close();
    MakeDrawing("a b.mvl");

    GBookmarkFile* list = g_bookmark_file_new();
    ASSERT_TRUE(g_bookmark_file_load_from_file(list, QFile::encodeName(DesktopList()), nullptr));
    const QByteArray uri = QUrl::fromLocalFile(PathOf("a b.mvl")).toEncoded();
    char* type = g_bookmark_file_get_mime_type(list, uri, nullptr);
    EXPECT_STREQ(type, "application/x-mavelo-drawing");
    EXPECT_TRUE(g_bookmark_file_has_application(list, uri, "Mavelo", nullptr));
    char* exec = nullptr;
    EXPECT_TRUE(g_bookmark_file_get_application_info(list, uri, "Mavelo", &exec, nullptr, nullptr,
                                                     nullptr));
    // The command that opens it again, as GLib fills it in.
    EXPECT_EQ(QString::fromUtf8(exec), "mavelo " + PathOf("a b.mvl"));
    guint count = 0;
    g_bookmark_file_get_application_info(list, "file:///tmp/list.txt", "gedit", nullptr, &count,
                                         nullptr, nullptr);
    EXPECT_EQ(count, 3u) << "another program's entry stays";
    g_free(exec);
    g_free(type);
    g_bookmark_file_free(list);
}

// A list GLib cannot read is not ours to replace: it stays byte for byte, and
// the drawing is still remembered in Mavelo's own list.
TEST_F(DesktopHabitsTest, ABrokenDesktopListIsLeftAsItIs) {
    QDir().mkpath(QFileInfo(DesktopList()).path());
    const QByteArray broken = "<?xml version=\"1.0\"?><xbel version=\"1.0\"><bookmark href=";
    QFile file(DesktopList());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();
    MakeDrawing("a.mvl");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
    EXPECT_EQ(RecentItems(), QStringList({"a.mvl"}));
}

TEST_F(DesktopHabitsTest, KoniecAsksAboutUnsavedChangesAsClosingDoes) {
    EXPECT_EQ(Form().Koniec1->text(), "&Koniec");
    EXPECT_EQ(Form().Koniec1->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(Form().Sbor1->actions().constLast(), Form().Koniec1);
    Drag({10, 10}, {60, 40});
    AnswerQuestion(QMessageBox::Cancel);
    Form().Koniec1->trigger();
    EXPECT_TRUE(Form().isVisible()) << "Cancel keeps the window";
    AnswerQuestion(QMessageBox::Discard);
    Form().Koniec1->trigger();
    EXPECT_FALSE(Form().isVisible());
}

TEST_F(DesktopHabitsTest, AnUnchangedDrawingEndsWithoutAQuestion) {
    Form().Koniec1->trigger();
    EXPECT_FALSE(Form().isVisible());
}

// As a text editor takes a new file's name: the title shows it, Save writes
// there without asking.
TEST_F(DesktopHabitsTest, ANameNoFileHasYetStartsADrawingSavedThere) {
    ASSERT_TRUE(Form().OpenOrStartDrawingFile(PathOf("nova.mvl")));
    EXPECT_EQ(Form().windowTitle(), "nova.mvl – Mavelo");
    EXPECT_EQ(Form().DrawingFile(), PathOf("nova.mvl"));
    EXPECT_FALSE(QFile::exists(PathOf("nova.mvl")));
    Drag({10, 10}, {60, 40});
    Form().Uloi1->trigger();
    const auto read = ReadDrawingFile(PathOf("nova.mvl"));
    ASSERT_TRUE(std::holds_alternative<TStoredDrawing>(read));
    EXPECT_EQ(std::get<TStoredDrawing>(read).Shapes.size(), 1u);
}

TEST_F(DesktopHabitsTest, ANameInAMissingFolderIsToldAsOpeningIt) {
    const QString path = PathOf("nie/nova.mvl");
    const QString expected = OpenMessage(path);
    QString message;
    ExpectFileError(&message);
    EXPECT_FALSE(Form().OpenOrStartDrawingFile(path));
    EXPECT_EQ(message, expected);
    EXPECT_EQ(Form().windowTitle(), "Mavelo");
    EXPECT_TRUE(Form().DrawingFile().isEmpty());
}

// A drag as a file manager makes it: a list of file:// addresses.
class DroppedFileTest : public DesktopHabitsTest {
protected:
    static QMimeData* Carrying(const QList<QUrl>& urls) {
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    }
    // Whether the window takes the drag; when it does, it is dropped.
    bool Drop(QMimeData* data) {
        const std::unique_ptr<QMimeData> owned(data);
        const QPoint at = Form().Image1->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&Form(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&Form(), &drop);
        // The file opens once the drop is over.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
};

TEST_F(DroppedFileTest, ADrawingOpensAfterTheQuestion) {
    MakeDrawing("a.mvl");
    MakeDrawing("b.mvl");
    Drag({100, 100}, {120, 120});
    AnswerQuestion(QMessageBox::Cancel);
    ASSERT_TRUE(Drop(Carrying({QUrl::fromLocalFile(PathOf("a.mvl"))})));
    EXPECT_EQ(Form().DrawingFile(), PathOf("b.mvl"));
    AnswerQuestion(QMessageBox::Discard);
    ASSERT_TRUE(Drop(Carrying({QUrl::fromLocalFile(PathOf("a.mvl"))})));
    EXPECT_EQ(Form().DrawingFile(), PathOf("a.mvl"));
    EXPECT_FALSE(Form().HasUnsavedChanges());
}

// Told before any question, in the words opening the file gives.
TEST_F(DroppedFileTest, AFileThatIsNoDrawingIsToldAndChangesNothing) {
    QFile text(PathOf("zoznam.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("nie je to kresba\n");
    text.close();
    Drag({100, 100}, {120, 120});
    const QString expected = OpenMessage(PathOf("zoznam.txt"));
    QString message;
    ExpectFileError(&message);
    ASSERT_TRUE(Drop(Carrying({QUrl::fromLocalFile(PathOf("zoznam.txt"))})));
    EXPECT_EQ(message, expected);
    EXPECT_TRUE(Form().HasUnsavedChanges());
    EXPECT_TRUE(Form().DrawingFile().isEmpty());
}

TEST_F(DroppedFileTest, OnlyOneLocalFileIsTaken) {
    MakeDrawing("a.mvl");
    const QUrl a = QUrl::fromLocalFile(PathOf("a.mvl"));
    EXPECT_FALSE(Drop(Carrying({a, a})));
    EXPECT_FALSE(Drop(Carrying({QUrl("https://example.org/a.mvl")})));
    auto* text = new QMimeData;
    text->setText(PathOf("a.mvl"));
    EXPECT_FALSE(Drop(text));
}

}  // namespace
