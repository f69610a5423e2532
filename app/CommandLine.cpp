#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void DescribeCommandLine(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("mavelo");
    QCoreApplication::setApplicationVersion(MAVELO_VERSION);
    parser.setApplicationDescription("Mavelo, a small drawing editor.");
    parser.addHelpOption();
    parser.addVersionOption();
}

}  // namespace

void AnswerHelpOrVersion(int argc, char** argv) {
    // A plain core application knows none of Qt's window options; those are
    // only looked at once the real application object has taken them out.
    const QCoreApplication commandLineOnly(argc, argv);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet("help")) parser.showHelp(EXIT_SUCCESS);
    if (parser.isSet("version")) parser.showVersion();
}

void RejectUnknownArguments(const QApplication& application) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);
    if (parser.positionalArguments().isEmpty()) return;
    std::fprintf(stderr, "mavelo: unexpected argument '%s'; Mavelo opens no files.\n",
                 qPrintable(parser.positionalArguments().constFirst()));
    std::exit(EXIT_FAILURE);
}
