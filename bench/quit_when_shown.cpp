// Preloaded into a Qt program (LD_PRELOAD), this ends the program's event loop
// as soon as its first window has been exposed and painted. The launcher then
// times the whole process, start-up and exit, without a switch in the program.

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

namespace {

class QuitWhenShown : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            m_seen = true;
            // Handling this expose paints the window and flushes it to the
            // screen; the exit waits until that is done.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void install()
{
    qApp->installEventFilter(new QuitWhenShown(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
