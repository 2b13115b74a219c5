#include "graph_header.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "platform/colours.h"
#include "platform/font_steps.h"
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
    // A caption that changes (「回転」 to 「停止」, a language) is measured again.
    connect(action, &QAction::changed, this, &GraphHeader::fitReading);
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

int GraphHeader::neededWidth() const
{
    // Measured afresh: a font just set changes the sizes the layouts keep, and a button's
    // change reaches the row's layout but not the buttons' own.
    m_buttons->invalidate();
    layout()->invalidate();
    return layout()->sizeHint().width();
}

void GraphHeader::setReadingPixels(int pixels)
{
    if (m_angle->font().pixelSize() == pixels)
        return;
    QFont font = gothicFont(GothicFace::Proportional, 12, true);
    font.setPixelSize(pixels);
    m_angle->setFont(font);
    m_value->setFont(font);
}

void GraphHeader::setButtonsFont(const QFont &font)
{
    for (QToolButton *button : findChildren<QToolButton *>()) {
        if (button->font() != font)
            button->setFont(font);
    }
}

void GraphHeader::fitReading()
{
    if (!layout())
        return;
    setButtonsFont(m_buttonFont);
    setReadingPixels(m_readingPixels);
    if (neededWidth() <= m_width)
        return;
    // The reading gives way down to the type given: first in proportion, then a pixel at a
    // time for what the proportion missed.
    const auto shrinkReading = [this](int least) {
        const int pixels = m_angle->font().pixelSize();
        const int readings = m_angle->sizeHint().width() + m_value->sizeHint().width();
        const int room = m_width - (neededWidth() - readings);
        for (int size = std::clamp(pixels * std::max(room, 0) / readings, least, pixels);;
             --size) {
            setReadingPixels(size);
            if (size <= least || neededWidth() <= m_width)
                return;
        }
    };
    // Longer words (English captions, a long radian fraction) give way in the reading's type,
    // as a value label draws a value smaller rather than cut it, down to the window's least
    // type; then the buttons' captions, as the main window's captions give way (CaptionFit);
    // then the reading again; last both together, a size at a time, down to the least size
    // digits are read in.
    shrinkReading(std::min(kMinimumTextPixels, m_readingPixels));
    QFont buttons = m_buttonFont;
    while (neededWidth() > m_width && buttons.pixelSize() > kLeastButtonPixels) {
        buttons.setPixelSize(buttons.pixelSize() - 1);
        setButtonsFont(buttons);
    }
    if (neededWidth() > m_width)
        shrinkReading(kLeastReadingPixels);
    int pixels = m_angle->font().pixelSize();
    while (neededWidth() > m_width) {
        const bool smallerButtons = FontSteps::smaller(buttons);
        const bool smallerReading = pixels > FontSteps::kSmallestSize;
        if (!smallerButtons && !smallerReading)
            break;
        if (smallerReading)
            setReadingPixels(--pixels);
        setButtonsFont(buttons);
    }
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

void GraphHeader::setCombining(bool combining)
{
    if (combining == m_combining)
        return;
    m_combining = combining;
    showReading();
}

void GraphHeader::showReading()
{
    m_angle->setText(angleText(m_lesson->angle()));
    const QString value = m_combining ? QString() : valueText(*m_lesson, m_wave);
    m_value->setText(value);
    // Hidden while the values are, so that a screen reader meets no empty label; the angle's
    // reading keeps the band's height.
    m_value->setVisible(!value.isEmpty());
    fitReading();
}
