#include "platform/geometry.h"

#include <QEvent>
#include <QScreen>

namespace {

// The frame the window manager last put round one of our windows: a first guess for the next one,
// so that the correction once its own frame is known is a pixel or two rather than a title bar.
QMargins lastFrame;

QMargins frameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void centreBy(QWidget* window, QSize outer)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // A window's position is that of its frame.
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

// A window is placed before it is shown, when the window manager has not framed it yet. This
// centres it again, once, as soon as its frame is known; a window painted without one has none.
class CentreWhenFramed final : public QObject {
public:
    static constexpr const char* kName = "centreWhenFramed";

    explicit CentreWhenFramed(QWidget* window) : QObject(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            // Still unmapped: a better guess now saves a jump later.
            if (!lastFrame.isNull() && frameOf(window).isNull())
                centreBy(window, window->size().grownBy(lastFrame));
            return false;
        }
        if (event->type() != QEvent::Move && event->type() != QEvent::Paint)
            return false;
        const QMargins frame = frameOf(window);
        if (frame.isNull() && event->type() == QEvent::Move)
            return false;
        window->removeEventFilter(this);
        deleteLater();
        if (!frame.isNull()) {
            lastFrame = frame;
            centreBy(window, window->frameGeometry().size());
        }
        return false;
    }
};

}  // namespace

void centreOnScreen(QWidget* window)
{
    const QMargins frame = frameOf(window);
    if (!frame.isNull() || !window->isWindow()) {
        centreBy(window, window->frameGeometry().size());
        return;
    }
    centreBy(window, window->size().grownBy(lastFrame));
    if (!window->findChild<QObject*>(QLatin1String(CentreWhenFramed::kName), Qt::FindDirectChildrenOnly))
        new CentreWhenFramed(window);
}
