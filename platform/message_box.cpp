#include "message_box.h"

#include "layout_scale.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace {

void scaleBox(QMessageBox &box, double scale)
{
    // The buttons' least width is the style's, in pixels: they keep their first size times
    // the scale at least, as their text does.
    const QList<QAbstractButton *> buttons = box.buttons();
    QList<QSize> firstSizes;
    for (const QAbstractButton *button : buttons)
        firstSizes.push_back(button->sizeHint());
    box.setFont(LayoutScale::scaled(box.font(), scale));
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setMinimumSize(firstSizes[i] * scale);
    if (QLayout *layout = box.layout()) {
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(
            LayoutScale::scaled(margins.left(), scale), LayoutScale::scaled(margins.top(), scale),
            LayoutScale::scaled(margins.right(), scale),
            LayoutScale::scaled(margins.bottom(), scale));
        const int spacing = layout->spacing() >= 0
                                ? layout->spacing()
                                : box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        if (spacing >= 0)
            layout->setSpacing(LayoutScale::scaled(spacing, scale));
    }
    // The sign grows from the size the box gave it; a style whose icon has no larger size
    // gets its largest one enlarged. The box keeps it in a label of this name, its own.
    auto *sign = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!sign || sign->pixmap().isNull())
        return;
    const QSize side = (sign->pixmap().deviceIndependentSize() * scale).toSize();
    QPixmap grown = box.style()
                        ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box)
                        .pixmap(side, box.devicePixelRatioF());
    if (grown.deviceIndependentSize().toSize() != side) {
        grown = grown.scaled(side * box.devicePixelRatioF(), Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
        grown.setDevicePixelRatio(box.devicePixelRatioF());
    }
    sign->setPixmap(grown);
}

} // namespace

std::unique_ptr<QMessageBox> MessageBox::yesNoBox(QWidget *parent, const QString &question,
                                                  const QString &title, double scale)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(question);
    box->setIcon(QMessageBox::Warning);
    // The sign is shown to a screen reader too; a picture with no name is read as nothing.
    for (QLabel *sign : box->findChildren<QLabel *>()) {
        if (!sign->pixmap().isNull()) {
            //: What a screen reader hears of the warning sign in a question box.
            sign->setAccessibleName(tr("警告"));
        }
    }
    QPushButton *yes = box->addButton(tr("はい(&Y)"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(tr("いいえ(&N)"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    if (scale != 1.0)
        scaleBox(*box, scale);
    return box;
}

bool MessageBox::askYesNo(QWidget *parent, const QString &question, const QString &title)
{
    const std::unique_ptr<QMessageBox> box = yesNoBox(parent, question, title, m_layoutScale);
    box->exec();
    return box->clickedButton()
           && box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}
