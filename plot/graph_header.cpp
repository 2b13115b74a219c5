#include "graph_header.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "platform/colours.h"
#include "platform/gothic_font.h"
#include "trig/radian_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

GraphHeader::GraphHeader(Lesson *lesson, QWidget *parent)
    : QWidget(parent)
    , m_lesson(lesson)
    , m_buttons(new QHBoxLayout)
    , m_angle(new QLabel(this))
    , m_value(new QLabel(this))
{
    setObjectName(QStringLiteral("graphHeader"));
    //: The graph window's top row, as a screen reader names it: its buttons and the reading.
    setAccessibleName(tr("グラフの操作と読み取り"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(Colours::kPaper));
    palette.setColor(QPalette::WindowText, QColor(Colours::kText));
    setPalette(palette);

    m_angle->setObjectName(QStringLiteral("graphAngleReading"));
    m_value->setObjectName(QStringLiteral("graphValueReading"));
    for (QLabel *label : {m_angle, m_value}) {
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        // On a window too narrow for everything even in the smallest type, the reading gives
        // way and the buttons keep their whole captions: the figure shows the angle too.
        label->setMinimumWidth(1);
    }

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(16);
    m_buttons->setSpacing(4);
    row->addLayout(m_buttons);
    row->addSpacing(8);
    row->addWidget(m_angle);
    row->addStretch(1);
    row->addWidget(m_value);

    connect(m_lesson, &Lesson::angleChanged, this, &GraphHeader::showReading);
    connect(m_lesson, &Lesson::functionChanged, this, &GraphHeader::showReading);
    connect(m_lesson, &Lesson::valuesVisibleChanged, this, &GraphHeader::showReading);
    connect(m_lesson, &Lesson::exactValuesShownChanged, this, &GraphHeader::showReading);
    fitTo(QSize(900, 485));
    showReading();
}

QToolButton *GraphHeader::addButton(QAction *action)
{
    QToolButton *button = makeButton(action);
    m_buttons->insertWidget(m_buttons->count() - m_viewButtons, button);
    fitReading();
    return button;
}

void GraphHeader::addViewButton(QAction *action)
{
    m_buttons->addWidget(makeButton(action));
    ++m_viewButtons;
    fitReading();
}

QToolButton *GraphHeader::makeButton(QAction *action)
{
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setObjectName(action->objectName().isEmpty()
                              ? QString()
                              : QStringLiteral("graph_") + action->objectName());
    button->setFont(m_buttonFont);
    return button;
}

void GraphHeader::fitTo(QSize windowSize)
{
    // A thirtieth of the width on a wide window, a fourteenth of the height on a low one.
    const int pixels = std::max(kMinimumTextPixels,
                                std::min(windowSize.width() / 30, windowSize.height() / 14));
    m_width = windowSize.width();
    m_readingPixels = pixels;
    QFont font = gothicFont(GothicFace::Proportional, 12, true);
    font.setPixelSize(pixels);
    // The band keeps the height of the window's type when a long reading is set smaller, so
    // that the figure under it stays where it is.
    const int height = QFontMetrics(font).height();
    m_angle->setMinimumHeight(height);
    m_value->setMinimumHeight(height);
    QFont buttonFont = gothicFont(GothicFace::Proportional, 12);
    buttonFont.setPixelSize(std::max(13, pixels / 2));
    m_buttonFont = buttonFont;
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setFont(buttonFont);
    fitReading();
}

void GraphHeader::fitReading()
{
    if (!layout())
        return;
    auto setPixels = [this](int pixels) {
        if (m_angle->font().pixelSize() == pixels)
            return;
        QFont font = gothicFont(GothicFace::Proportional, 12, true);
        font.setPixelSize(pixels);
        m_angle->setFont(font);
        m_value->setFont(font);
    };
    setPixels(m_readingPixels);
    const auto buttons = findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        button->setFont(m_buttonFont);
    const auto readings = [this] {
        return m_angle->sizeHint().width() + m_value->sizeHint().width();
    };
    const auto buttonsWidth = [&buttons] {
        int width = 0;
        for (const QToolButton *button : buttons)
            width += button->sizeHint().width();
        return width;
    };
    // What the row needs besides the two readings and the buttons: its margins and spaces.
    layout()->invalidate();
    const int spaces = layout()->sizeHint().width() - readings() - buttonsWidth();
    const auto others = [&] { return spaces + buttonsWidth(); };
    const auto fits = [&] { return readings() <= m_width - others(); };
    if (fits())
        return;
    // Longer words (English captions, a long radian fraction) give way in the reading's type,
    // as a value label draws a value smaller rather than cut it, down to the window's least
    // type; then the buttons' captions, as the main window draws a long caption smaller; then
    // the reading again, down to the buttons' size. A pixel at a time, from a first step in
    // proportion.
    const auto shrinkReading = [&](int least) {
        const int proportion =
            m_angle->font().pixelSize() * std::max(m_width - others(), 0) / readings();
        int pixels = std::clamp(proportion, least, m_angle->font().pixelSize());
        for (;;) {
            setPixels(pixels);
            if (pixels <= least || fits())
                return;
            --pixels;
        }
    };
    shrinkReading(std::min(kMinimumTextPixels, m_readingPixels));
    QFont smaller = m_buttonFont;
    while (!fits() && smaller.pixelSize() > kLeastButtonPixels) {
        smaller.setPixelSize(smaller.pixelSize() - 1);
        for (QToolButton *button : buttons)
            button->setFont(smaller);
    }
    if (!fits())
        shrinkReading(kLeastReadingPixels);
}

QString GraphHeader::angleText(qint16 angle)
{
    // "= π/6 rad" is the main window's radian label, said the same way here.
    return tr("θ = %1° %2").arg(angle).arg(RadianText::label(angle));
}

QString GraphHeader::valueText(const Lesson &lesson, const Wave &wave)
{
    if (!FunctionValue::mayBeShown(lesson))
        return QString();
    const Function function = lesson.function();
    const FunctionValue::Form form = lesson.exactValuesShown() ? FunctionValue::Form::Exact
                                                               : FunctionValue::Form::Decimal;
    const QString value = wave.y(function, lesson.angle()).text(FunctionValue::Place::Screen, form);
    const QString name = wave.isPlain() ? QString::fromUtf8(facts(function).symbol)
                                        : QStringLiteral("y");
    return tr("%1 = %2").arg(name, value);
}

void GraphHeader::setWave(const Wave &wave)
{
    if (wave == m_wave)
        return;
    m_wave = wave;
    showReading();
}

void GraphHeader::showReading()
{
    m_angle->setText(angleText(m_lesson->angle()));
    const QString value = valueText(*m_lesson, m_wave);
    m_value->setText(value);
    // Hidden while the values are, so that a screen reader meets no empty label; the angle's
    // reading keeps the band's height.
    m_value->setVisible(!value.isEmpty());
    fitReading();
}
