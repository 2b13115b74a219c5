#include "password_dialog.h"

#include "masked_text_events.h"
#include "platform/gothic_font.h"
#include "platform/layout_scale.h"
#include "platform/twip_layout.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Places in twips: the dialog's on the screen, its controls' within it.
constexpr QRect kDialogTwips(5655, 1095, 4380, 1155);
constexpr QRect kPromptTwips(120, 240, 1035, 255);
constexpr QRect kPasswordTwips(1200, 180, 2895, 315);
constexpr QRect kOkTwips(1440, 720, 1155, 315);
constexpr QRect kCancelTwips(2880, 720, 1215, 315);

} // namespace

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Before the box exists, so that not even its first character is announced in the clear.
    MaskedTextEvents::install();
    setWindowTitle(tr("パスワードの入力"));
    setModal(false);
    move(Twips::rect(kDialogTwips.x(), kDialogTwips.y(), kDialogTwips.width(),
                     kDialogTwips.height())
             .topLeft());

    auto *label = new QLabel(tr("パスワード ："), this);
    m_promptLabel = label;
    label->setObjectName(QStringLiteral("promptLabel"));

    m_passwordBox = new QLineEdit(this);
    m_passwordBox->setObjectName(QStringLiteral("passwordBox"));
    m_passwordBox->setEchoMode(QLineEdit::Password);
    // The mask is an asterisk, not the style's bullet.
    m_passwordBox->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));

    m_cancelButton = new QPushButton(tr("キャンセル"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_layout = new TwipLayout(this, TwipLayout::Sizing::Fixed, kDialogTwips.size());
    const QFont font = gothicFont(GothicFace::Proportional, 9);
    setFont(font);
    m_layout->addRow(m_promptLabel, kPromptTwips, font);
    m_layout->addRow(m_passwordBox, kPasswordTwips, font);
    m_layout->addRow(m_okButton, kOkTwips, font);
    m_layout->addRow(m_cancelButton, kCancelTwips, font);
    connect(m_layout, &TwipLayout::scaleChanged, this,
            [this, font](double scale) { setFont(LayoutScale::scaled(font, scale)); });
    setFixedSize(m_layout->sizeHint());

    // Neither button answers Enter by itself.
    for (QPushButton *button : {m_okButton, m_cancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    label->setBuddy(m_passwordBox);
    m_passwordBox->setAccessibleName(tr("パスワード"));
    //: Read aloud: the button's caption, then what it does.
    m_okButton->setAccessibleName(tr("OK、決定"));
    m_cancelButton->setAccessibleName(tr("キャンセル"));
    setTabOrder(m_passwordBox, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    connect(m_okButton, &QPushButton::clicked, this, &PasswordDialog::onOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &PasswordDialog::onCancel);
}

double PasswordDialog::layoutScale() const
{
    return m_layout->scale();
}

void PasswordDialog::setLayoutScale(double scale)
{
    m_layout->setScale(scale);
}

void PasswordDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_passwordBox->setFocus(Qt::OtherFocusReason);
}

void PasswordDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would cancel on Escape and press a default button on Enter; this one does not.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PasswordDialog::closeEvent(QCloseEvent *event)
{
    // The frame's close control acts as cancel.
    m_passwordBox->clear();
    QDialog::closeEvent(event);
}

void PasswordDialog::onOk()
{
    const QString typed = m_passwordBox->text();
    emit passwordEntered(typed);
    hideAndForget();
}

void PasswordDialog::onCancel()
{
    hideAndForget();
}

void PasswordDialog::hideAndForget()
{
    m_passwordBox->clear();
    hide();
}
