#include "message_box.h"

#include <QMessageBox>
#include <QPushButton>

std::unique_ptr<QMessageBox> MessageBox::yesNoBox(QWidget *parent, const QString &question,
                                                  const QString &title)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(question);
    box->setIcon(QMessageBox::Warning);
    QPushButton *yes = box->addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    return box;
}

bool MessageBox::askYesNo(QWidget *parent, const QString &question, const QString &title)
{
    const std::unique_ptr<QMessageBox> box = yesNoBox(parent, question, title);
    box->exec();
    return box->clickedButton()
           && box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}
