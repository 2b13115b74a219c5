#pragma once

#include <QString>

class QWidget;

// The confirmation box, behind a seam that tests replace with an answering one.
class MessageBox
{
public:
    static constexpr int kYesNo = 4;
    static constexpr int kExclamation = 48;
    static constexpr int kYesNoExclamation = kYesNo | kExclamation; // 52
    static constexpr int kOk = 1;
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    virtual ~MessageBox() = default;
    // Shows the box modally and returns the button pressed: kOk, kYes or kNo.
    virtual int MsgBox(QWidget *parent, const QString &prompt, const QString &title, int style);
};
