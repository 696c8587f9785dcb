// Running plumbrix-solutions as a child process and collecting what it printed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace plumbrix::test {

struct Run {
    int exit_code = -1; // -1 when the program crashed or did not finish
    QString out;
    QString err;
};

// `out_file`, when given, takes the program's standard output in place of `Run::out`. The program
// speaks English, or the first language of `languages` (as LANGUAGE lists them, "de:fr") that it
// has a translation of, whatever the languages of the one running the tests. It runs in the
// locale `locale` (LC_ALL and LANG).
inline Run run_tool(const QStringList& args, const QString& folder = QString(),
                    const QString& out_file = QString(), const QString& languages = QString(),
                    const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    if (!languages.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), languages);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    if (!out_file.isEmpty())
        process.setStandardOutputFile(out_file);
    process.start(QStringLiteral(PLUMBRIX_SOLUTIONS_EXE), args);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exit_code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The lines as a solutions file holds them, each ended by CR LF.
inline QByteArray lines_bytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace plumbrix::test
