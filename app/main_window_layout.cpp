// The main window's controls in twips: one row for each, and how a row is applied.
#include "main_window.h"

#include "commands.h"
#include "canvas/construction_view.h"
#include "lesson/function_table.h"
#include "panel/angle_box.h"
#include "panel/angle_panel.h"
#include "panel/choice_group.h"
#include "panel/readout_panel.h"
#include "platform/colours.h"
#include "platform/gothic_font.h"
#include "platform/twip_layout.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {

// The window's place and size on the screen, in twips.
constexpr QRect kWindowTwips(2535, 2040, 8850, 7275);

// How a control is coloured.
enum class Look { Plain, Button, Paper, Value, AngleBox, Radian, Caption };

// Whether a drop on a control is taken (as a copy, and only to take the guide lines off the
// drawing area) or refused. The pointer entering any control but the drawing area takes the
// guide lines off it: that is no row's choice.
enum class Drops { Refused, Taken };

// One row for each control: its role name (the object name), the name it had in the design
// the program was built from, its caption, its place in twips within its parent, its font,
// the name a screen reader speaks, its colours, whether it takes drops and its place in the
// order of the Tab key (0 for none of its own). A label's or a button's name begins with what
// it shows, so that what is heard and what voice control finds is what is seen; a label with
// no name here is heard as it reads. The value labels name themselves as they change. A
// command's button takes its role name, caption and spoken name from the command's row in
// Commands, where they are translated once.
struct Control {
    QWidget *widget;
    const char *role;
    const char *historical;
    QString caption;
    QRect twips;
    GothicFace face;
    double points;
    bool bold;
    bool italic;
    QString accessibleName;
    Look look;
    Drops drops;
    int tabStop;
};

void setColours(QWidget *widget, QRgb background, QRgb text)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, QColor(background));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, QColor(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void applyLook(QWidget *widget, Look look)
{
    switch (look) {
    case Look::Plain:
        break;
    case Look::Button:
        setColours(widget, Colours::kButton, Colours::kText);
        break;
    case Look::Paper:
        setColours(widget, Colours::kPaper, Colours::kText);
        break;
    case Look::Value:
        setColours(widget, Colours::kValueBack, Colours::kValueText);
        static_cast<QLabel *>(widget)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Look::AngleBox:
        setColours(widget, Colours::kAngleBack, Colours::kAngleText);
        static_cast<QLineEdit *>(widget)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Look::Radian:
        static_cast<QLabel *>(widget)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Opaque in the frame's grey, so that a change of its text repaints the label alone
        // and not the frame and the window behind it.
        setColours(widget, Colours::kWindow, Colours::kText);
        break;
    case Look::Caption: {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor(Colours::kCaption));
        widget->setPalette(palette);
        break;
    }
    }
}

void applyCaption(QWidget *widget, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        frame->setTitle(caption);
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        box->setText(caption);
}

// The face a caption is drawn in. Kanji are the same outlines and widths in both Gothic faces,
// so a caption of kanji only is drawn in the monospaced face, which draws kanji at start
// anyway: kanji in the proportional face would make FreeType's hinter read its sample of some
// seventy kanji from that face's font file as well (1.4 MB of it mapped at start).
GothicFace faceOf(GothicFace face, const QString &caption)
{
    if (face != GothicFace::Proportional || caption.isEmpty())
        return face;
    for (const char32_t c : caption.toUcs4()) {
        if (QChar::script(c) != QChar::Script_Han)
            return face;
    }
    return GothicFace::Monospaced;
}

} // namespace

void MainWindow::layOut()
{
    using Face = GothicFace;
    const auto mode = [this](GuideMode m) { return m_guideModeGroup->button(int(m)); };
    const auto function = [this](Function f) { return m_functionFrame->button(int(f)); };
    const auto caption = [this](Function f) { return m_valueFrame->caption(f); };
    const auto value = [this](Function f) { return m_valueFrame->valueLabel(f); };
    using Id = Commands::Id;
    // A command's button, bound to its command as it is laid out.
    const auto button = [this](QAbstractButton *widget, Id id, const char *historical,
                               QRect twips, double points, Look look, int tabStop) {
        m_commands->bind(id, widget);
        return Control{widget, Commands::buttonName(id), historical, Commands::caption(id),
                       twips, GothicFace::Monospaced, points, false, false,
                       Commands::accessibleName(id), look, Drops::Refused, tabStop};
    };
    const Control table[] = {
        //: The frame of the guide lines that follow the pointer over the figure
        {m_guideModeGroup, "guideModeGroup", "Frame4", tr("ｶｰｿﾙ形状"),
         {6240, 5520, 1155, 1575}, Face::Monospaced, 9, false, false,
         tr("ｶｰｿﾙ形状、補助線の形"), Look::Plain, Drops::Refused, 0},
        //: The guide-line mode with no guide line
        {mode(GuideMode::None), "guideNoneButton", "Command2(0)", tr("通常"),
         {180, 300, 795, 255}, Face::Monospaced, 9, false, false,
         tr("通常、補助線なし"), Look::Plain, Drops::Refused, 8},
        {mode(GuideMode::Horizontal), "guideHorizontalButton", "Command2(3)",
         tr("水平線"), {180, 600, 795, 255}, Face::Monospaced, 9, false, false,
         tr("水平線、水平の補助線"), Look::Plain, Drops::Refused, 11},
        {mode(GuideMode::Vertical), "guideVerticalButton", "Command2(2)", tr("垂直線"),
         {180, 900, 795, 255}, Face::Monospaced, 9, false, false,
         tr("垂直線、垂直の補助線"), Look::Plain, Drops::Refused, 10},
        {mode(GuideMode::Cross), "guideCrossButton", "Command2(1)", tr("十字線"),
         {180, 1200, 795, 255}, Face::Monospaced, 9, false, false,
         tr("十字線、十字の補助線"), Look::Plain, Drops::Refused, 9},
        {m_functionFrame, "functionFrame", "Frame3", QString(), {6240, 420, 2295, 1515},
         Face::Proportional, 9, false, false, tr("関数の選択"), Look::Plain,
         Drops::Refused, 0},
        {function(Function::Sine), "sineButton", "SinButton",
         QString::fromLatin1(facts(Function::Sine).buttonCaption), {300, 240, 1635, 315},
         Face::Monospaced, 12, true, true, facts(Function::Sine).trButtonName(), Look::Button,
         Drops::Refused, 4},
        {function(Function::Cosine), "cosineButton", "CosButton",
         QString::fromLatin1(facts(Function::Cosine).buttonCaption), {300, 660, 1635, 315},
         Face::Monospaced, 12, true, true, facts(Function::Cosine).trButtonName(), Look::Button,
         Drops::Refused, 5},
        {function(Function::Tangent), "tangentButton", "TanButton",
         QString::fromLatin1(facts(Function::Tangent).buttonCaption), {300, 1080, 1635, 315},
         Face::Monospaced, 12, true, true, facts(Function::Tangent).trButtonName(), Look::Button,
         Drops::Refused, 6},
        {m_drawingArea, "drawingArea", "Graph", QString(),
         {240, 480, ConstructionView::kTwips.width(), ConstructionView::kTwips.height()},
         Face::Proportional, 9, false, false, tr("作図領域"), Look::Paper, Drops::Refused,
         3},
        {m_valueFrame, "valueFrame", "Frame2", QString(), {6240, 3900, 2295, 1515},
         Face::Proportional, 9, false, false, tr("三角関数の値"), Look::Plain,
         Drops::Taken, 0},
        {caption(Function::Sine), "sineCaption", "Label3(0)", tr("sinθ ="), {240, 240, 735, 255},
         Face::Monospaced, 9.75, false, false, facts(Function::Sine).trCaptionName(), Look::Plain,
         Drops::Refused, 0},
        {caption(Function::Cosine), "cosineCaption", "Label3(1)", tr("cosθ ="),
         {240, 540, 735, 255}, Face::Monospaced, 9.75, false, false,
         facts(Function::Cosine).trCaptionName(), Look::Plain, Drops::Refused, 0},
        {caption(Function::Tangent), "tangentCaption", "Label3(2)", tr("tanθ ="),
         {240, 840, 735, 255}, Face::Monospaced, 9.75, false, false,
         facts(Function::Tangent).trCaptionName(), Look::Plain, Drops::Refused, 0},
        {value(Function::Sine), "sineValue", "SinLabel", QString(), {1080, 240, 1035, 195},
         Face::Monospaced, 9.75, true, false, QString(), Look::Value, Drops::Refused, 0},
        {value(Function::Cosine), "cosineValue", "CosLabel", QString(), {1080, 540, 1035, 195},
         Face::Monospaced, 9.75, true, false, QString(), Look::Value, Drops::Refused, 0},
        {value(Function::Tangent), "tangentValue", "TanLabel", QString(), {1080, 840, 1035, 195},
         Face::Monospaced, 9.75, true, false, QString(), Look::Value, Drops::Refused, 0},
        button(m_valueFrame->showHideButton(), Id::ShowHide, "Command1", {960, 1140, 1215, 255}, 9,
               Look::Plain, 13),
        {m_angleFrame, "angleFrame", "Frame1", tr("角度"), {6240, 2040, 2295, 1815},
         Face::Proportional, 9, false, false, tr("角度"), Look::Plain,
         Drops::Taken, 0},
        {m_angleFrame->thetaLabel(), "thetaLabel", "Label4", tr("θ="), {360, 480, 375, 315},
         Face::Monospaced, 11.25, false, false, tr("θ=、角度"), Look::Plain,
         Drops::Refused, 0},
        {m_angleFrame->angleBox(), "angleBox", "AngleTextBox", QStringLiteral("0"),
         {780, 420, 675, 375},
         Face::Proportional, 12, true, false, tr("角度、度"), Look::AngleBox,
         Drops::Refused, 2},
        {m_angleFrame->degreeSign(), "degreeSign", "Label1", QStringLiteral("°"),
         {1440, 420, 255, 375},
         Face::Proportional, 18, false, false, tr("°、度"), Look::Plain, Drops::Refused,
         0},
        {m_angleFrame->radianLabel(), "radianLabel", "(new)", QString(), {300, 840, 1500, 300},
         Face::Monospaced, 9, false, false, QString(), Look::Radian, Drops::Refused, 0},
        {m_angleFrame->scrollBar(), "angleScrollBar", "VScroll1", QString(),
         {1860, 240, 255, 1455}, Face::Proportional, 9, false, false,
         tr("角度の調節"), Look::Plain, Drops::Refused, 12},
        button(m_angleFrame->resetButton(), Id::Reset, "ResetButton", {360, 1260, 855, 375}, 9,
               Look::Plain, 7),
        button(m_graphButton, Id::Graph, "(new)", {7620, 5595, 915, 375}, 9.75, Look::Button, 14),
        button(m_quitButton, Id::Quit, "QuitButton", {7620, 6480, 915, 495}, 9.75, Look::Button, 1),
        button(m_playButton, Id::Play, "(new)", {7620, 6015, 915, 375}, 9.75, Look::Button, 15),
        // The buttons above the drawing area look alike, and end three pixels clear of the
        // area's focus frame.
        // The row ends 60 twips short of the hint, each button as wide as its caption asks.
        button(m_labelsButton, Id::Labels, "(new)", {3120, 90, 660, 300}, 9, Look::Button, 16),
        button(m_arrangeButton, Id::Arrange, "(new)", {2220, 90, 840, 300}, 9, Look::Button, 17),
        button(m_practiceButton, Id::Practice, "(new)", {3840, 90, 660, 300}, 9, Look::Button,
               18),
        button(m_worksheetButton, Id::Worksheet, "(new)", {4560, 90, 1140, 300}, 9, Look::Button,
               20),
        //: The figure's aids: its menu holds bold lines, the triangle and the signs
        {m_figureAidsButton, "figureAidsButton", "(new)", tr("図"), {1560, 90, 600, 300},
         Face::Monospaced, 9, false, false, tr("図、太線と三角形と符号"), Look::Button,
         Drops::Refused, 19},
        //: A right click on the figure changes the kind of guide line; a short line
        {m_hintLabel, "hintLabel", "Label2", tr("図の上で右クリック：補助線切替"),
         {5760, 180, 2895, 195}, Face::Monospaced, 9, false, false, QString(), Look::Caption,
         Drops::Refused, 0},
        {m_functionNameLabel, "functionNameLabel", "Label", QString(), {300, 120, 1200, 300},
         Face::Monospaced, 12, true, false, QString(), Look::Caption, Drops::Refused, 0},
    };

    m_layout = new TwipLayout(this, TwipLayout::Sizing::FollowsWindow);
    connect(m_layout, &TwipLayout::scaleChanged, this, &MainWindow::onScaleChanged);
    const QRect window = Twips::rect(kWindowTwips.x(), kWindowTwips.y(), kWindowTwips.width(),
                                     kWindowTwips.height());
    setMinimumSize(window.size());
    resize(window.size());
    move(window.topLeft());
    setColours(this, Colours::kWindow, Colours::kText);
    // Moves without a pressed button reach only widgets that track the mouse: the window's
    // own background tracks it and takes the guide lines away. Every control keeps its moves
    // to itself.
    setMouseTracking(true);

    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const Control &row : table) {
        row.widget->setObjectName(QLatin1String(row.role));
        if (!row.accessibleName.isNull())
            row.widget->setAccessibleName(row.accessibleName);
        if (!row.caption.isNull())
            applyCaption(row.widget, row.caption);
        applyLook(row.widget, row.look);
        row.widget->setAttribute(Qt::WA_NoMousePropagation);
        // The pointer entering a control outside the drawing area takes the guide lines off
        // it, however straight it came: the control or a frame around it sees it enter.
        if (row.widget != m_drawingArea)
            row.widget->installEventFilter(this);
        row.widget->setAcceptDrops(row.drops == Drops::Taken);
        if (row.tabStop)
            tabOrder.emplace_back(row.tabStop, row.widget);
        // The function's name is sized to its text, from its place's corner; a caption too
        // long for its place (a translation's) is drawn smaller rather than cut off.
        const TwipLayout::Fit fit = row.widget == m_functionNameLabel ? TwipLayout::Fit::Content
                                    : row.caption.isNull()            ? TwipLayout::Fit::Place
                                                                      : TwipLayout::Fit::Caption;
        m_layout->addRow(row.widget, row.twips,
                         gothicFont(faceOf(row.face, row.caption), row.points, row.bold,
                                    row.italic),
                         fit);
    }
    std::sort(tabOrder.begin(), tabOrder.end());
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    showFunctionName();
    // These two are heard as they read; what they are for is said after.
    m_functionNameLabel->setAccessibleDescription(tr("表示中の関数"));
    m_hintLabel->setAccessibleDescription(tr("操作のヒント"));
}
