#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "platform/BackgroundTask.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMap>

namespace {
QMap<QString, CliCommand>& commands()
{
    static QMap<QString, CliCommand> registry;
    return registry;
}

void printUsage()
{
    cli::printError(QStringLiteral("Usage: lumivane-cli COMMAND [ARGUMENTS]\n\nCommands:"));
    for (const CliCommand& command : commands())
        cli::printError(QStringLiteral("  %1 %2\n      %3").arg(command.name, command.usage, command.summary));
}
} // namespace

bool registerCliCommand(CliCommand command)
{
    const QString name = command.name;
    commands().insert(name, std::move(command));
    return true;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("lumivane"));
    QCoreApplication::setApplicationName(QStringLiteral("lumivane"));
    QLocale::setDefault(QLocale::system());
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    if (arguments.isEmpty() || arguments.front() == "--help" || arguments.front() == "-h") {
        printUsage();
        return arguments.isEmpty() ? kExitUsage : kExitOk;
    }
    const QString name = QString::fromLocal8Bit(arguments.takeFirst());
    const auto it = commands().constFind(name);
    if (it == commands().cend()) {
        cli::printError(QStringLiteral("lumivane-cli: unknown command '%1'").arg(name));
        printUsage();
        return kExitUsage;
    }
    const int status = cli::finishOutput(it->run(arguments));
    // The command's model is gone and has stopped its tasks; a task that is still ending would
    // otherwise be cut off by exit() while it holds files, hash state and memory.
    waitForBackgroundTasks(2000);
    return status;
}
