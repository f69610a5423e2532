// mavelo_bench_bare_window [--label-as-window]: the least a Qt Widgets
// program shows, a 680 x 320 label (the size of Mavelo's drawing), for
// scripts/startup_bench.sh to time Mavelo's start-up against the same Qt.
// The label sits in a window's layout, which measures its text before the
// window maps, as every window with words in it does; with
// --label-as-window the label is the window itself, whose fixed size needs
// no text measured, so that Qt loads no font until the first paint.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    QLabel label("Mavelo");
    label.setFixedSize(680, 320);
    if (application.arguments().contains("--label-as-window")) {
        label.show();
    } else {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(&label);
        window.show();
    }
    return QApplication::exec();
}
