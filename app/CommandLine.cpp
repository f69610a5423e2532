/*
 * Reads the arguments in two passes that share one description of the options. AnswerWithoutWindow
 * runs first: it parses leniently and returns only when neither help, version nor an export was
 * asked for. ReadCommandLine then parses strictly against the real application and yields the
 * drawing to open.
 */
#include "CommandLine.h"

#include "PictureExportCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

const QCommandLineOption exportOption(
    "export",
    "Writes the picture of DRAWING.mvl to PICTURE (.png or .bmp) and exits; "
    "needs no display.");

// Both passes use this, so an option added here is known to each; one known to the first alone
// would end the second as unknown.
void DescribeCommandLine(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("mavelo");
    QCoreApplication::setApplicationVersion(MAVELO_VERSION);
    parser.setApplicationDescription("Mavelo, a small drawing editor.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(exportOption);
    parser.addPositionalArgument("DRAWING.mvl", "A drawing to open.", "[DRAWING.mvl]");
    parser.addPositionalArgument("PICTURE", "With --export: the picture to write.", "[PICTURE]");
}

[[noreturn]] void Refuse(const QString& message) {
    std::fprintf(stderr, "mavelo: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

}  // namespace

void AnswerWithoutWindow(int argc, char** argv) {
    // A plain core application knows none of Qt's window options; those are
    // only looked at once the real application object has taken them out.
    QStringList arguments;
    {
        // Must be gone before the export constructs its own application, since Qt allows one at a
        // time; hence the block and the arguments copied out of it.
        const QCoreApplication commandLineOnly(argc, argv);
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        // parse() only returns false on an unknown option, where process() would end the program,
        // so -platform gets past this pass.
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet("help")) parser.showHelp(EXIT_SUCCESS);
        if (parser.isSet("version")) parser.showVersion();
        if (!parser.isSet(exportOption)) return;
        arguments = parser.positionalArguments();
    }
    if (arguments.size() != 2) Refuse("--export needs a drawing and a picture file.");
    std::exit(ExportPictureOfDrawing(argc, argv, arguments[0], arguments[1]));
}

TCommandLine ReadCommandLine(const QApplication& application) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() > 1)
        Refuse(QString("unexpected argument '%1'; Mavelo opens one drawing.").arg(arguments[1]));
    return {arguments.isEmpty() ? QString() : arguments.constFirst()};
}
