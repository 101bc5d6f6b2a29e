#pragma once

// A print server of the test's own: Debian's cupsd on a socket in a temporary
// folder, with one cups-pdf queue that writes each job it prints as a PDF
// into a folder of the test's. The program reaches it through CUPS_SERVER, as
// it would a practice's server. cupsd runs the cups-pdf backend only as root.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/record/tmpfs.h"

#include <unistd.h>

class PrintServer
{
public:
    explicit PrintServer(const QString &socket)
        : m_socket(socket),
          m_queue(QStringLiteral("zarnu-test-%1").arg(QCoreApplication::applicationPid()))
    {
    }

    ~PrintServer()
    {
        stop();
        QFile::remove(backendConfig());
    }

    // Why no server can run here; empty when one can.
    static QString missing()
    {
        if (::getuid() != 0)
            return QStringLiteral("the cups-pdf backend runs only for a root cupsd");
        for (const char *file : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin",
                                 "/usr/lib/cups/backend/cups-pdf",
                                 "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"}) {
            if (!QFile::exists(QLatin1String(file)))
                return QLatin1String(file) + QStringLiteral(" is not installed");
        }
        return QString();
    }

    QString queue() const { return m_queue; }
    QString printedFolder() const { return m_folder.filePath(QStringLiteral("printed")); }
    QString spool() const { return m_folder.filePath(QStringLiteral("spool")); }
    // A tmpfs under the spool where one may be mounted, so that it can be filled.
    Tmpfs &spoolDisk() { return m_spoolDisk; }

    // Starts cupsd where it is not running, with the queue enabled and
    // accepting jobs; false with the reason in `why`.
    bool ready(QString *why)
    {
        if (m_cupsd.state() == QProcess::NotRunning && !start(why))
            return false;
        if (!admin(QStringLiteral("lpstat"), {QStringLiteral("-p"), m_queue})
            && !admin(QStringLiteral("lpadmin"),
                      {"-p", m_queue, "-v", QStringLiteral("cups-pdf:/") + m_queue, "-P",
                       "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd",
                       // Keeps the text of the page readable in the PDF written.
                       "-o", "pdftops-renderer-default=pdftocairo"})) {
            *why = QStringLiteral("lpadmin could not add the queue: ") + m_lastError;
            return false;
        }
        if (!admin(QStringLiteral("cupsenable"), {m_queue})
            || !admin(QStringLiteral("cupsaccept"), {m_queue})) {
            *why = QStringLiteral("the queue could not be enabled: ") + m_lastError;
            return false;
        }
        return true;
    }

    // An lp tool on this server; true when it succeeded.
    bool admin(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, QStringList{QStringLiteral("-h"), m_socket} + arguments);
        const bool ok = process.waitForFinished(30000)
                        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        m_lastError = QString::fromLocal8Bit(process.readAll()).trimmed();
        return ok;
    }

    void stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished();
        }
    }

private:
    QString backendConfig() const
    {
        return QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m_queue);
    }

    bool start(QString *why)
    {
        const QDir root(m_folder.path());
        // The filters run as the lp user and go through it to the spool.
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                               | QFile::ReadGroup | QFile::ExeGroup
                                               | QFile::ReadOther | QFile::ExeOther);
        for (const char *folder : {"spool", "cache", "state", "log", "printed"})
            root.mkpath(QLatin1String(folder));
        if (!m_spoolDisk.mounted())
            m_spoolDisk.mount(spool(), QStringLiteral("4m"));
        root.mkpath(QStringLiteral("spool/tmp"));
        const QString files = root.filePath(QStringLiteral("cups-files.conf"));
        const QString server = root.filePath(QStringLiteral("cupsd.conf"));
        const bool written =
            write(files, QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\n"
                                        "TempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                        "StateDir %1/state\nServerBin /usr/lib/cups\n"
                                        "DataDir /usr/share/cups\nErrorLog %1/log/error_log\n"
                                        "AccessLog %1/log/access_log\n"
                                        "PageLog %1/log/page_log\nSandboxing Relaxed\n")
                             .arg(root.path()))
            && write(server, QStringLiteral("Listen %1\nLogLevel debug\nWebInterface No\n"
                                            "Browsing No\nDefaultAuthType None\n"
                                            "<Location />\n  Order allow,deny\n  Allow all\n"
                                            "</Location>\n<Policy default>\n  <Limit All>\n"
                                            "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                 .arg(m_socket))
            // cups-pdf reads the configuration named after its device.
            && write(backendConfig(), QStringLiteral("Out %1\nAnonDirName %1\nUserUMask 0022\n")
                                          .arg(printedFolder()));
        if (!written) {
            *why = QStringLiteral("the server's configuration could not be written");
            return false;
        }
        QFile::remove(m_socket);
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"), {"-f", "-c", server, "-s", files});
        // Up once it answers.
        const bool up = QTest::qWaitFor(
            [this] {
                // lpstat -r succeeds either way: its words tell.
                return m_cupsd.state() == QProcess::Running
                       && admin(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                       && m_lastError == u"scheduler is running";
            },
            20000);
        if (!up)
            *why = QStringLiteral("cupsd did not start: ")
                   + QString::fromLocal8Bit(m_cupsd.readAll());
        return up;
    }

    static bool write(const QString &path, const QString &text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    QTemporaryDir m_folder;
    QString m_socket;
    QString m_queue;
    Tmpfs m_spoolDisk; // unmounted once cupsd has stopped
    QProcess m_cupsd;
    QString m_lastError;
};
