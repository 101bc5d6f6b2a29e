#pragma once

// A small tmpfs of the test's own, for a disk that is full: mounted where the
// test may mount one, and unmounted, with what filled it, when it goes.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

class Tmpfs
{
public:
    Tmpfs() = default;
    Tmpfs(const Tmpfs &) = delete;
    Tmpfs &operator=(const Tmpfs &) = delete;
    ~Tmpfs()
    {
        unfill();
        if (mounted())
            QProcess::execute(QStringLiteral("umount"), {m_at});
    }

    // False where no tmpfs may be mounted here.
    bool mount(const QString &at, const QString &size)
    {
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                               QStringLiteral("-o"), QStringLiteral("size=") + size,
                               QStringLiteral("zarnu-tmpfs"), at})
            != 0)
            return false;
        m_at = at;
        return true;
    }
    bool mounted() const { return !m_at.isEmpty(); }

    // Fills it to the last byte, until unfill().
    bool fill()
    {
        m_filler = m_at + QStringLiteral("/filler");
        QFile filler(m_filler);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        return true;
    }
    void unfill()
    {
        if (!m_filler.isEmpty())
            QFile::remove(m_filler);
        m_filler.clear();
    }

private:
    QString m_at;
    QString m_filler;
};
