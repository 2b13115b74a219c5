#include "graph_window.h"

#include "graph_picture.h"
#include "lesson/lesson.h"

#include <QPainter>
#include <QScreen>

#include <algorithm>

GraphWindow::GraphWindow(Lesson *lesson, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_lesson(lesson)
{
    setObjectName(QStringLiteral("graphWindow"));
    setWindowTitle(QStringLiteral("三角関数のグラフ"));
    setAccessibleName(windowTitle());
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every paint covers the whole window with the figure's paper.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kDefaultWidth, kDefaultHeight);

    connect(m_lesson, &Lesson::angleChanged, this, &GraphWindow::onLessonChanged);
    connect(m_lesson, &Lesson::functionChanged, this, &GraphWindow::onLessonChanged);
    onLessonChanged();
}

QString GraphWindow::describe(Function function, qint16 angle)
{
    QString name;
    switch (function) {
    case Function::Sine:
        name = QStringLiteral("正弦");
        break;
    case Function::Cosine:
        name = QStringLiteral("余弦");
        break;
    case Function::Tangent:
        name = QStringLiteral("正接");
        break;
    }
    return QStringLiteral("%1のグラフ、θ = %2°").arg(name).arg(angle);
}

QPoint GraphWindow::besidePosition(const QRect &mainFrame, const QSize &frameSize,
                                   const QRect &available)
{
    int x;
    if (mainFrame.right() + kGap + frameSize.width() <= available.right())
        x = mainFrame.right() + 1 + kGap;
    else if (mainFrame.left() - kGap - frameSize.width() >= available.left())
        x = mainFrame.left() - kGap - frameSize.width();
    else
        x = available.right() + 1 - frameSize.width();
    // Level with the main window, and never past the screen's edges, the top-left first.
    x = std::max(available.left(), x);
    const int y = std::max(available.top(),
                           std::min(mainFrame.top(), available.bottom() + 1 - frameSize.height()));
    return {x, y};
}

void GraphWindow::showBeside(QWidget *mainWindow)
{
    if (isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    if (mainWindow) {
        const QWidget *main = mainWindow->window();
        // Before its first showing the window has no frame yet: the main window's frame
        // margins stand in for its own.
        const QSize margins = main->frameGeometry().size() - main->geometry().size();
        const QRect available = main->screen()->availableGeometry();
        move(besidePosition(main->frameGeometry(), size() + margins, available));
    }
    show();
    raise();
    activateWindow();
}

void GraphWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawGraph(painter, rect(), m_lesson->function(), m_lesson->angle());
}

void GraphWindow::onLessonChanged()
{
    setAccessibleDescription(describe(m_lesson->function(), m_lesson->angle()));
    update();
}
