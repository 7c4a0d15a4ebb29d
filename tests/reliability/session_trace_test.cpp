// The program keeps nothing and talks to nobody: a scripted session of the
// real window (reliability_session) runs under strace, and every file it
// opens for writing, every name it creates or removes, and every socket it
// opens or connects is checked against what Qt itself needs.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

struct Trace {
    QStringList Writes;  // "syscall path" of each write, create, rename, removal
    QStringList Sockets; // "socket(AF_...)" and "connect(AF_...)" as traced
    QStringList Lines;   // every traced call, for the failure message
};

Trace RunTraced(const QProcessEnvironment& environment, int* exitCode)
{
    QTemporaryDir out;
    EXPECT_TRUE(out.isValid());
    QProcess strace;
    strace.setProcessEnvironment(environment);
    strace.setProcessChannelMode(QProcess::ForwardedChannels);
    // -ff writes one file per thread, so no call is split across lines.
    strace.start(QStringLiteral(STRACE_PATH),
                 {"-f", "-ff", "-qq", "-o", out.filePath("trace"), "-e",
                  "trace=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,"
                  "socket,connect",
                  "--", QStringLiteral(SESSION_PATH)});
    EXPECT_TRUE(strace.waitForFinished(120'000));
    *exitCode = strace.exitStatus() == QProcess::NormalExit ? strace.exitCode() : -1;

    // name(args) = result, with the paths and flags in args.
    static const QRegularExpression call(QStringLiteral(R"re(^(\w+)\((.*)\)\s+=\s+(.*)$)re"));
    static const QRegularExpression quoted(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression family(QStringLiteral(R"re((?:sa_family=)?(AF_\w+))re"));
    Trace trace;
    for (const QFileInfo& file : QDir(out.path()).entryInfoList({"trace*"}, QDir::Files)) {
        QFile f(file.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = call.match(line);
            if (!m.hasMatch())
                continue;
            trace.Lines << line;
            const QString name = m.captured(1);
            const QString args = m.captured(2);
            if (name == "socket" || name == "connect") {
                const QRegularExpressionMatch f = family.match(args);
                const QRegularExpressionMatch path = quoted.match(args);
                trace.Sockets << name + "(" + (f.hasMatch() ? f.captured(1) : args)
                                     + (path.hasMatch() ? " " + path.captured(1) : QString()) + ") = " + m.captured(3);
                continue;
            }
            const bool opens = name.startsWith("open");
            if (opens && !args.contains(QRegularExpression(QStringLiteral("O_WRONLY|O_RDWR|O_CREAT|O_TRUNC"))))
                continue;
            auto it = quoted.globalMatch(args);
            while (it.hasNext())
                trace.Writes << name + " " + it.next().captured(1);
        }
    }
    return trace;
}

QString Shown(const QStringList& lines)
{
    return lines.isEmpty() ? QStringLiteral("(none)") : lines.join(QStringLiteral("\n  "));
}

} // namespace

TEST(SessionTrace, WritesNoFileAndOpensNoNetworkConnection)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // A home of its own, so that what lands there can be told apart.
    environment.insert("HOME", home.path());
    environment.remove("XDG_CACHE_HOME");
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DATA_HOME");
    // LeakSanitizer cannot work while strace holds the process.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");

    int exitCode = -1;
    const Trace trace = RunTraced(environment, &exitCode);
    ASSERT_EQ(exitCode, 0) << "the scripted session did not finish cleanly";
    ASSERT_FALSE(trace.Lines.isEmpty()) << "strace recorded nothing";

    // What Qt and the system libraries below it may keep for themselves:
    // device and process files, Qt's runtime directory (XDG_RUNTIME_DIR, or
    // /tmp/runtime-<user> that Qt creates when it is unset), and
    // fontconfig's cache of the fonts it scanned.
    QStringList allowed{"/dev/", "/proc/", "/tmp/runtime-", home.filePath(".cache/fontconfig/")};
    if (const QString runtime = environment.value("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        allowed << runtime + "/";
    QStringList unexpected;
    for (const QString& write : trace.Writes) {
        const QString path = write.section(' ', 1);
        if (!std::any_of(allowed.begin(), allowed.end(), [&](const QString& a) { return path.startsWith(a); }))
            unexpected << write;
    }
    EXPECT_TRUE(unexpected.isEmpty()) << "writes outside Qt's own places:\n  " << Shown(unexpected).toStdString();

    QStringList network;
    for (const QString& socket : trace.Sockets)
        if (socket.contains("AF_INET"))
            network << socket;
    EXPECT_TRUE(network.isEmpty()) << "network sockets:\n  " << Shown(network).toStdString();

    std::printf("writes seen:\n  %s\nsockets seen:\n  %s\n", qPrintable(Shown(trace.Writes)),
                qPrintable(Shown(trace.Sockets)));
}
